// CVXNamedCommands: the engine's 27 named commands, each taking one VXValue
// and answering one: frame-rate and profile changes, preview position,
// encoder presets and property bags, the export's play, pause and frame
// information, the encoder and codec checks. Table hands them out in
// registration order; the interface object owns the table it registers them
// into, and the encoder list and codec set the three bound commands use.
// User-interface thread (the export commands take the controller's locks).
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <framework/mlt.h>

#include "VXDefs.h"
#include "VXValue.h"

class CVXGLController;
class CVXIFObjProperty;

class VX_API CVXNamedCommands {
public:
    using Command = std::function<VXValue(VXValue)>;
    struct Entry {
        const char* name;
        Command command;
    };

    // The 27 commands in registration order. hwEncoders and codecNames must
    // outlive the commands.
    static std::vector<Entry> Table(std::vector<std::string>& hwEncoders,
                                    const std::set<std::string>& codecNames);

    // The names "CheckHWCodec" and "CheckCodec" look up for an index; empty
    // for an index that names none.
    static const char* HWEncoderName(int index);
    static const char* CodecName(int index);

private:
    // What most commands answer, whatever they did.
    static VXValue True() { return VXValue::Bool(true); }
    // The engine's controller; null without an engine.
    static CVXGLController* Controller();

    // --- Preview and profiles (VXNamedCommands.cpp) ---
    static VXValue Flush(VXValue);
    static VXValue BackupProfile(VXValue);
    static VXValue SetFPS(VXValue value);
    static VXValue SelectCustomProfile(VXValue value);
    static VXValue CustomProfileName(VXValue value);
    static VXValue CustomProfileCount(VXValue);
    static VXValue GetEnv(VXValue value);
    static VXValue SetClipWarpSpeed(VXValue value);
    static VXValue CalcAspectRatio(VXValue value);

    // --- Presets, property bags and the export (VXNamedCommandsExport.cpp) ---
    static VXValue PresetName(VXValue value);
    static VXValue PresetCount(VXValue);
    static VXValue GetPresets(VXValue);
    static VXValue GetPreset(VXValue value);
    static VXValue PropertyNew(VXValue);
    static VXValue LoadPresets(VXValue value);
    static VXValue IsEncodeStopped(VXValue);
    static VXValue SetPreview(VXValue value);
    static VXValue GetShowedFrameImage(VXValue value);
    static VXValue EncodePlay(VXValue);
    static VXValue EncodePause(VXValue);
    static VXValue GetExportFrameInfo(VXValue value);
    // A new bag over properties (null: a new empty set) for the host.
    static CVXIFObjProperty* NewBag(mlt_properties properties);
};
