// Drag payloads read back from Qt's MIME data: files and project files from
// the file manager, and the program's own formats, which name a live payload
// of this process and are refused from anywhere else.
#include <unistd.h>

#include <cstring>
#include <memory>

#include <QByteArray>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include "ZEDropData.h"
#include "ZEMediaData.h"

namespace {

std::unique_ptr<QMimeData> Files(std::initializer_list<QString> paths)
{
    auto mime = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls.append(QUrl::fromLocalFile(p));
    mime->setUrls(urls);
    return mime;
}

TEST(DropData, FilesAndProjectFiles)
{
    CZETargetDropData target;
    EXPECT_EQ(target.ReadDataObject(nullptr), 0);
    EXPECT_EQ(target.ReadDataObject(Files({"/p/project.qvxp"}).get()), 0 + 1);
    EXPECT_EQ(target.GetKind(), 2);
    EXPECT_EQ(std::u16string(static_cast<CZEDropProjFileData*>(target.GetPayload())->m_path.GetString()),
              u"/p/project.qvxp");

    auto both = Files({"/p/project.qvxp", "/m/clip.mp4"});
    EXPECT_EQ(target.ReadDataObject(both.get()), 0);
    EXPECT_EQ(target.GetPayload(), nullptr);

    auto mixed = Files({"/m/clip.mp4", "/m/notes.txt"});
    ASSERT_EQ(target.ReadDataObject(mixed.get()), 1);
    EXPECT_EQ(target.GetKind(), 1);
    auto* files = static_cast<CZEDropMediaFileData*>(target.GetPayload());
    ASSERT_EQ(files->m_files.size(), 1u);
    EXPECT_EQ(files->m_files[0].mediaType, 2);
    EXPECT_EQ(target.ReadDataObject(Files({"/m/notes.txt"}).get()), 0);

    // Paths of any length come through whole.
    const QString deep = "/" + QString(3000, QChar('d')) + "/clip.mp4";
    ASSERT_EQ(target.ReadDataObject(Files({deep}).get()), 1);
    EXPECT_EQ(static_cast<CZEDropMediaFileData*>(target.GetPayload())->m_files[0].path.GetLength(), deep.size());

    CZETargetDropData onlyProjects(2);
    EXPECT_EQ(onlyProjects.ReadDataObject(mixed.get()), 0);
    CZETargetDropData onlyMedia(1);
    EXPECT_EQ(onlyMedia.ReadDataObject(both.get()), 1); // every media file of the drop
    EXPECT_EQ(static_cast<CZEDropMediaFileData*>(onlyMedia.GetPayload())->m_files.size(), 1u);
}

TEST(DropData, ProgramFormatsNameALivePayloadOfThisProcess)
{
    auto* list = new CZEMediaDataArray;
    CZENormalMData media(3, u"/m/clip.mp4", nullptr, nullptr);
    list->Add(&media);
    auto source = std::make_unique<CZEDropMediaClipData>(list, false);
    const uint64_t id = ZE_RegisterDragPayload(source.get());

    auto mime = Files({"/m/clip.mp4"});
    ZE_PutDragPayload(*mime, 4, id);
    CZETargetDropData target;
    ASSERT_EQ(target.ReadDataObject(mime.get()), 1);
    EXPECT_EQ(target.GetKind(), 1); // files first when files are accepted and found

    QMimeData inside;
    ZE_PutDragPayload(inside, 4, id);
    ASSERT_EQ(target.ReadDataObject(&inside), 1);
    EXPECT_EQ(target.GetKind(), 4);
    auto* copy = static_cast<CZEDropMediaClipData*>(target.GetPayload());
    EXPECT_TRUE(copy->m_bBorrowed);
    EXPECT_EQ(copy->m_pMedia, list);
    target.Clear(); // the receiver's copy leaves the list alive
    EXPECT_EQ(list->GetCount(), 1);

    // The same format from another process, of a payload that is gone, or of
    // the wrong size gives nothing.
    struct {
        uint64_t process, id;
    } foreign {uint64_t(::getpid()) + 1, id};
    QMimeData other;
    other.setData(ZE_MIME_DROP_CLIP, QByteArray(reinterpret_cast<const char*>(&foreign), sizeof foreign));
    EXPECT_EQ(target.ReadDataObject(&other), 0);
    QMimeData shortBlock;
    shortBlock.setData(ZE_MIME_DROP_CLIP, QByteArray(8, '\1'));
    EXPECT_EQ(target.ReadDataObject(&shortBlock), 0);
    CZETargetDropData noClips(8);
    EXPECT_EQ(noClips.ReadDataObject(&inside), 0);
    ZE_UnregisterDragPayload(id);
    EXPECT_EQ(target.ReadDataObject(&inside), 0);
    source.reset(); // the source's record deletes the list

    CZEDropContentsObjData object;
    object.m_nKind = 2;
    object.m_nLength = 125;
    const uint64_t objectId = ZE_RegisterDragPayload(&object);
    QMimeData library;
    ZE_PutDragPayload(library, 8, objectId);
    ASSERT_EQ(target.ReadDataObject(&library), 1);
    EXPECT_EQ(target.GetKind(), 8);
    EXPECT_EQ(static_cast<CZEDropContentsObjData*>(target.GetPayload())->m_nLength, 125);
    ZE_UnregisterDragPayload(objectId);
}

} // namespace
