// Where PNG resources by number come from: the program's resource layer
// registers its source with ZE_SetPngResourceSource and keeps ownership;
// CZEPngFolderSource serves "<id>.png" files of a folder (tools and tests).
// UI thread.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class CZEPngResourceSource {
public:
    virtual ~CZEPngResourceSource() = default;
    // The resource's bytes; false when there is no PNG resource of the number.
    virtual bool FindPng(int id, QByteArray& bytes) const = 0;
};

class CZEPngFolderSource : public CZEPngResourceSource {
public:
    explicit CZEPngFolderSource(QString folder) : m_folder(std::move(folder)) {}
    bool FindPng(int id, QByteArray& bytes) const override;

private:
    QString m_folder;
};

// Setting a source also forgets every picture decoded from the old one.
void ZE_SetPngResourceSource(const CZEPngResourceSource* source);
const CZEPngResourceSource* ZE_GetPngResourceSource();

// Decoded pictures by id of the current source (skin segments are loaded on
// every paint): the cached picture, or null; Store keeps one. Any thread.
bool ZE_FindDecodedPng(int id, QImage& picture);
void ZE_StoreDecodedPng(int id, const QImage& picture);
