// A save killed at any moment leaves the previous complete file: a child
// process saves a project and Option.dat over and over, each save whole and
// numbered; it is killed (SIGKILL) after a spread number of saves, and both
// files must then be complete saves, never a mix or a cut-off.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <type_traits>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <tinyxml2.h>
#include <unistd.h>

#include "TempDir.h"
#include "WideText.h"
#include "ZEProjDoc.h"
#include "ZEQtText.h"

namespace {

// One numbered save: "Seq" and as many children as "Count" says.
template <class Doc>
bool SaveNumbered(Doc& doc, const std::string& path, int seq)
{
    if (!doc.NewDocument())
        return false;
    tinyxml2::XMLElement* root = doc.GetRoot();
    const int count = 1 + seq % 97;
    root->SetAttribute("Seq", seq);
    root->SetAttribute("Count", count);
    for (int i = 0; i < count; ++i)
        root->InsertNewChildElement("CRClip")->SetAttribute("Path", "/media/a-path-long-enough-to-take-some-time.mp4");
    return doc.SaveFile(W(path).GetString()) == 1;
}

struct ProjectDoc : CZEProjDoc {
    int NewDocument() { return CZEProjDoc::NewDocument(nullptr); }
};

// The file's "Seq" when it is one complete save, else -1.
template <class Doc>
int CompleteSeq(Doc& doc, const std::string& path)
{
    int read = 0;
    if constexpr (std::is_same_v<Doc, CZEProjDoc>)
        read = doc.LoadFile(W(path).GetString(), nullptr);
    else
        read = doc.LoadFile(W(path).GetString());
    if (!read)
        return -1;
    int children = 0;
    for (auto* c = doc.GetRoot()->FirstChildElement("CRClip"); c; c = c->NextSiblingElement("CRClip"))
        ++children;
    return children == doc.GetRoot()->IntAttribute("Count", -1) ? doc.GetRoot()->IntAttribute("Seq", -1) : -1;
}

TEST(CrashSave, AKilledSaveLeavesTheLastCompleteFile)
{
    TempDir dir;
    const std::string project = dir.File("Film.qvxp"), settings = dir.File("Option.dat");
    int lastSeq = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(fds[0]);
            ProjectDoc doc;
            CZESettingDoc options;
            for (int seq = lastSeq + 1;; ++seq) {
                if (!SaveNumbered(doc, project, seq) || !SaveNumbered(options, settings, seq))
                    _exit(1);
                if (write(fds[1], &seq, sizeof seq) != sizeof seq)
                    _exit(1);
            }
        }
        close(fds[1]);
        // Spread moments: after 1 to 7 reported saves, right into the next.
        int reported = lastSeq;
        for (int n = 0; n < 1 + round % 7; ++n)
            ASSERT_EQ(read(fds[0], &reported, sizeof reported), ssize_t(sizeof reported));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        CZEProjDoc projectDoc;
        CZESettingDoc settingDoc;
        const int projectSeq = CompleteSeq(projectDoc, project);
        const int settingSeq = CompleteSeq(settingDoc, settings);
        // Each file is the last reported save or one the child finished after.
        EXPECT_GE(projectSeq, reported);
        EXPECT_GE(settingSeq, reported);
        EXPECT_LE(settingSeq, projectSeq);
        lastSeq = std::max(projectSeq, settingSeq);
    }
    // Besides the two files only hidden temporaries of killed saves lie there.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename().string()[0] != '.')
            ++files;
    EXPECT_EQ(files, 2);
}

} // namespace
