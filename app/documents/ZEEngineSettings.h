// The settings the engine keeps for exports, handed over from the program's
// settings store as whole records: the video encoder (kind 1), the audio
// encoder (kind 2), the output format (kind 3) and the seven default
// durations (kind 4). UI thread.
#pragma once

class CVXInterface;
class CZEAppSettingStore;

// Once per process (the store's hand-over bit): loads the settings when they
// are not yet, hands the four records to the engine and sets the bit. False
// when nothing was handed (no engine, or handed before).
bool ZE_HandExportSettingsToEngine(CZEAppSettingStore& store, CVXInterface* engine);

// Hands the video, audio and format records (kinds 1-3) as the store holds
// them now, as an export start does; false without an engine.
bool ZE_SendExportRecords(const CZEAppSettingStore& store, CVXInterface* engine);
