#include "persistence/storage/SafeFileSystem.h"

#include "StorageTestSupport.h"
#include "engine/base/Errors.h"
#include "engine/base/FileStream.h"
#include "persistence/storage/FileOperations.h"
#include "persistence/storage/FileSystemExtensions.h"
#include "persistence/storage/IFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Vellgate::Persistence::Storage;
using namespace StorageTestSupport;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

std::string LoadText(const IFile& f) {
    const auto b = FileSystemExtensions::LoadRawData(f);
    return std::string(b.begin(), b.end());
}

void SaveText(const IFile& f, std::string_view text) { FileSystemExtensions::SaveRawData(f, Bytes(text)); }

// Fails the chosen step, for the failure paths of Save and Revert.
class FailingOperations final : public FileOperations {
public:
    std::function<bool(const std::string&, const std::string&)> failRename;
    bool failSyncFile = false;
    bool failSyncFolder = false;
    void SyncFile(Engine::FileStream& file) override {
        if (failSyncFile) throw Engine::IOError("fsync failed: '" + file.name() + "'");
        FileOperations::SyncFile(file);
    }
    void Rename(const std::string& from, const std::string& to) override {
        if (failRename && failRename(from, to)) throw Engine::IOError("rename failed: '" + from + "'");
        FileOperations::Rename(from, to);
    }
    void SyncFolder(const std::string& folder) override {
        if (failSyncFolder) throw Engine::IOError("fsync failed: '" + folder + "'");
        FileOperations::SyncFolder(folder);
    }
};

bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

class SafeFileSystemTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::shared_ptr<SafeFileSystem> Root(int backups) {
        return std::make_shared<SafeFileSystem>(dir.path(), std::nullopt, backups);
    }
};

TEST_F(SafeFileSystemTest, PathsStayInsideTheRoot) {
    auto fs = std::make_shared<SafeFileSystem>(std::string("/data/app"));
    struct Case {
        const char* path;
        const char* resolved; // null: refused
    };
    const Case cases[] = {
        {"x", "/data/app/x"},
        {"sub\\file", "/data/app/sub/file"},
        {"a/./b/../c", "/data/app/a/c"},
        {".", "/data/app"},
        {"../x", nullptr},
        {"../app2/x", nullptr},
        {"/data/app2", nullptr},
        {"/etc/passwd", nullptr},
        {"sub/../../app", "/data/app"},
    };
    for (const Case& c : cases) {
        if (c.resolved != nullptr) {
            EXPECT_EQ(SafeFileSystem::GetAbsolutePath(*fs->File(c.path)), c.resolved) << c.path;
            continue;
        }
        try {
            fs->File(c.path);
            ADD_FAILURE() << c.path << " was accepted";
        } catch (const Engine::ArgumentError& e) {
            EXPECT_EQ(e.message(), std::string("Invalid path: ") + c.path + ", when root is /data/app");
            EXPECT_EQ(e.paramName(), "path");
        }
    }
    EXPECT_THROW(fs->File(""), Engine::ArgumentError);
    try {
        fs->File("  ");
        FAIL();
    } catch (const Engine::ArgumentError& e) {
        EXPECT_EQ(e.message(), "Value cannot be null or whitespace");
    }
    // A directory entry confines its own lookups.
    auto sub = fs->Subdirectory("sub");
    EXPECT_THROW(sub->File("../x"), Engine::ArgumentError);
    EXPECT_EQ(SafeFileSystem::GetAbsolutePath(*sub->File("y")), "/data/app/sub/y");
    EXPECT_THROW(SafeFileSystem(std::string("/data"), std::nullopt, -1), Engine::ArgumentOutOfRangeError);
    EXPECT_EQ(fs->WithPath("sub")->absolutePath(), "/data/app/sub");
    EXPECT_THROW(fs->WithPath("../other"), Engine::ArgumentError);
}

TEST_F(SafeFileSystemTest, BackupRotationWithTwoGenerations) {
    auto f = Root(2)->File("save");
    const std::string p = dir / "save";
    SaveText(*f, "one");
    EXPECT_TRUE(Exists(p));
    EXPECT_FALSE(Exists(p + ".bak"));
    SaveText(*f, "two");
    SaveText(*f, "three");
    SaveText(*f, "four");
    EXPECT_EQ(LoadText(*f), "four");
    EXPECT_FALSE(Exists(p + ".bak.bak.bak"));
    EXPECT_FALSE(Exists(p + ".temp"));
    auto bak = Root(0)->File("save.bak");
    auto bak2 = Root(0)->File("save.bak.bak");
    EXPECT_EQ(LoadText(*bak), "three");
    EXPECT_EQ(LoadText(*bak2), "two");

    EXPECT_TRUE(f->Revert());
    EXPECT_EQ(LoadText(*f), "three");
    EXPECT_EQ(LoadText(*bak), "two");
    EXPECT_FALSE(Exists(p + ".bak.bak"));
    EXPECT_FALSE(Exists(p + ".temp"));
    EXPECT_FALSE(Exists(p + ".bak.baktmp"));

    f->Delete();
    EXPECT_FALSE(f->exists());
    EXPECT_TRUE(f->Revert()) << "a backup comes back even without a current file";
    EXPECT_EQ(LoadText(*f), "two");
    EXPECT_FALSE(f->Revert());
    EXPECT_EQ(LoadText(*f), "two") << "no backup: nothing changes";
}

TEST_F(SafeFileSystemTest, NoBackupsLeavesNoBackupsOrParkedFiles) {
    auto f = Root(0)->File("save");
    const std::string p = dir / "save";
    SaveText(*f, "one");
    SaveText(*f, "two");
    EXPECT_EQ(LoadText(*f), "two");
    for (const char* suffix : {".bak", ".bak.temp", ".temp"})
        EXPECT_FALSE(Exists(p + suffix)) << suffix;
    EXPECT_FALSE(f->Revert());
}

TEST_F(SafeFileSystemTest, FailuresBeforeTheRotationLeaveEverythingByteIdentical) {
    const std::string p = dir / "save";
    SaveText(*Root(2)->File("save"), "one");
    SaveText(*Root(2)->File("save"), "two");
    SaveText(*Root(2)->File("save"), "three");
    const std::string before = ReadRaw(p), bak = ReadRaw(p + ".bak"), bak2 = ReadRaw(p + ".bak.bak");

    auto ops = std::make_shared<FailingOperations>();
    auto fs = Root(2)->WithFileOperations(ops);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Vellgate::Core::Streams::WriteDataFunc write;
        const char* message;
    };
    const Case cases[] = {
        {"payload writer throws", [] {},
         [](Engine::Stream& s) {
             s.Write(Bytes("partial"));
             throw std::runtime_error("serializer broke");
         },
         "Error writing data."},
        {"payload writer I/O error", [] {}, [](Engine::Stream&) { throw Engine::IOError("disk full"); }, "disk full"},
        {"fsync of the new file fails", [&] { ops->failSyncFile = true; },
         [](Engine::Stream& s) { s.Write(Bytes("new")); }, nullptr},
    };
    for (const Case& c : cases) {
        c.arrange();
        try {
            fs->File("save")->Save(c.write);
            ADD_FAILURE() << c.name << ": saved";
        } catch (const Engine::Exception& e) {
            if (c.message != nullptr) {
                EXPECT_EQ(e.message(), c.message) << c.name;
            }
        }
        ops->failSyncFile = false;
        EXPECT_EQ(ReadRaw(p), before) << c.name;
        EXPECT_EQ(ReadRaw(p + ".bak"), bak) << c.name;
        EXPECT_EQ(ReadRaw(p + ".bak.bak"), bak2) << c.name;
        EXPECT_FALSE(Exists(p + ".temp")) << c.name;
    }
}

TEST_F(SafeFileSystemTest, FailedFinalRenameWithoutBackupsRestoresTheParkedFile) {
    const std::string p = dir / "save";
    SaveText(*Root(0)->File("save"), "old");
    const std::string before = ReadRaw(p);
    auto ops = std::make_shared<FailingOperations>();
    ops->failRename = [](const std::string& from, const std::string&) {
        return EndsWith(from, ".temp") && !EndsWith(from, ".bak.temp");
    };
    EXPECT_THROW(SaveText(*Root(0)->WithFileOperations(ops)->File("save"), "new"), Engine::IOError);
    EXPECT_EQ(ReadRaw(p), before);
    EXPECT_FALSE(Exists(p + ".bak.temp"));
    EXPECT_FALSE(Exists(p + ".temp"));
}

TEST_F(SafeFileSystemTest, FailedFinalRenameWithBackupsKeepsThePreviousContentAsNewestBackup) {
    SaveText(*Root(2)->File("save"), "old");
    auto ops = std::make_shared<FailingOperations>();
    ops->failRename = [](const std::string& from, const std::string&) { return EndsWith(from, "save.temp"); };
    auto f = Root(2)->WithFileOperations(ops)->File("save");
    EXPECT_THROW(SaveText(*f, "new"), Engine::IOError);
    EXPECT_FALSE(f->exists());
    EXPECT_TRUE(Root(2)->File("save")->Revert());
    EXPECT_EQ(LoadText(*Root(2)->File("save")), "old");
}

TEST_F(SafeFileSystemTest, FailedRevertUndoesItsSteps) {
    auto f = Root(2)->File("save");
    const std::string p = dir / "save";
    SaveText(*f, "one");
    SaveText(*f, "two");
    SaveText(*f, "three");
    const std::string cur = ReadRaw(p), bak = ReadRaw(p + ".bak"), bak2 = ReadRaw(p + ".bak.bak");
    auto ops = std::make_shared<FailingOperations>();
    ops->failRename = [](const std::string& from, const std::string& to) {
        return EndsWith(from, ".baktmp") && EndsWith(to, "save");
    };
    EXPECT_THROW(Root(2)->WithFileOperations(ops)->File("save")->Revert(), Engine::IOError);
    EXPECT_EQ(ReadRaw(p), cur);
    EXPECT_EQ(ReadRaw(p + ".bak"), bak);
    EXPECT_EQ(ReadRaw(p + ".bak.bak"), bak2);
    EXPECT_FALSE(Exists(p + ".bak.baktmp"));
}

TEST_F(SafeFileSystemTest, LeftoversAreIgnoredByLoadAndRemovedBySave) {
    auto f = Root(0)->File("save");
    const std::string p = dir / "save";
    SaveText(*f, "good");
    WriteRaw(p + ".temp", "garbage");
    WriteRaw(p + ".bak.temp", "garbage");
    EXPECT_EQ(LoadText(*f), "good");
    SaveText(*f, "next");
    EXPECT_FALSE(Exists(p + ".temp"));
    EXPECT_FALSE(Exists(p + ".bak.temp"));
    EXPECT_EQ(LoadText(*f), "next");
}

TEST_F(SafeFileSystemTest, SaltsAndRawAccess) {
    auto salted = Root(0)->WithSalt(Bytes("salt-a"));
    auto f = salted->File("sub/dir/save");
    SaveText(*f, "secret");
    EXPECT_EQ(LoadText(*f), "secret");
    EXPECT_EQ(f->GetSize(), 28 + 6);
    try {
        LoadText(*Root(0)->WithSalt(Bytes("salt-b"))->File("sub/dir/save"));
        FAIL();
    } catch (const Engine::InvalidDataError& e) {
        EXPECT_EQ(e.message(), "Incorrect tamper proof checksum.");
    }
    EXPECT_EQ(FileSystemExtensions::ReadAllBytes(*f).size(), 34u);
    EXPECT_THROW(LoadText(*Root(0)->File("missing")), Engine::IOError);
    EXPECT_THROW(FileSystemExtensions::SaveRawData(*f, Bytes("abc"), -1, 1), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(FileSystemExtensions::SaveRawData(*f, Bytes("abc"), 2, 2), Engine::ArgumentOutOfRangeError);

    auto copy = Root(0)->File("copies/c");
    f->CopyTo(*copy, false);
    EXPECT_EQ(LoadText(*salted->File("copies/c")), "secret");
    EXPECT_THROW(f->CopyTo(*copy, false), Engine::IOError) << "no overwrite";
    EXPECT_THROW(Root(0)->File("missing")->CopyTo(*copy, true), Engine::IOError);
    EXPECT_EQ(Root(0)->GetFiles().size(), 0u);
    ASSERT_EQ(Root(0)->GetSubdirectories().size(), 2u);
    EXPECT_EQ(Root(0)->GetSubdirectories()[0]->name(), "copies");
    EXPECT_EQ(copy->GetParent()->name(), "copies");
    EXPECT_EQ(Root(0)->File("top")->GetParent()->name(), Root(0)->name());
}

} // namespace
