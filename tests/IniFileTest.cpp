// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: how values are found and read, that a write changes only its own value, and that a
// refused or unreadable file gives the reader's default or the write error, never a lost or changed file.
#include "game/Messages.h"
#include "settings/IniFile.h"
#include "tests/FileObstacles.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <random>
#include <set>

using namespace velmora;

namespace fs = std::filesystem;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void put(const std::string& bytes) { folder.write("Game.ini", bytes); }
    std::string bytes() const { return folder.read("Game.ini"); }
    fs::path file() const { return root / "Game.ini"; }
    IniFile ini() const { return IniFile(file()); }
    static std::set<fs::path> listing(const fs::path& where)
    {
        std::set<fs::path> names;
        for (const auto& e : fs::directory_iterator(where))
            names.insert(e.path().filename());
        return names;
    }

    TempFolder folder;
    const fs::path root = folder.path();
};

std::string replaced(std::string s, const std::string& from, const std::string& to)
{
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
}

} // namespace

// Every type reads back what was written; the first write creates the file with CR LF lines.
TEST_F(IniFileTest, WritesCreateTheFileAndReadBack)
{
    IniFile f = ini();
    EXPECT_EQ(f.readString("User", "U2", "none"), "none");
    f.writeString("User", "U2", "Anna");
    EXPECT_EQ(bytes(), "[User]\r\nU2=Anna\r\n");

    f.writeInteger("Label", "QuestColor", -2147483643);
    f.writeInteger("Label", "Min", INT_MIN);
    f.writeInteger("Label", "Max", INT_MAX);
    f.writeBool("Taims", "Seek", true);
    f.writeBool("Taims", "Kad", false);
    EXPECT_EQ(bytes(), "[User]\r\nU2=Anna\r\n"
                       "\r\n[Label]\r\nQuestColor=-2147483643\r\nMin=-2147483648\r\nMax=2147483647\r\n"
                       "\r\n[Taims]\r\nSeek=1\r\nKad=0\r\n");

    const IniFile again = ini();
    EXPECT_EQ(again.readString("User", "U2", ""), "Anna");
    EXPECT_EQ(again.readInteger("Label", "QuestColor", 0), -2147483643);
    EXPECT_EQ(again.readInteger("Label", "Min", 0), INT_MIN);
    EXPECT_EQ(again.readInteger("Label", "Max", 0), INT_MAX);
    EXPECT_TRUE(again.readBool("Taims", "Seek", false));
    EXPECT_FALSE(again.readBool("Taims", "Kad", true));
}

// "User" and "user" are one section and "Punkti3" and "punkti3" one key, Latvian capitals included.
TEST_F(IniFileTest, NamesCompareWithoutRegardToCase)
{
    IniFile f = ini();
    f.writeInteger("User", "Punkti3", 1000);
    f.writeInteger("user", "punkti3", 32000);
    f.writeString("Ēdiens", "Ņam", "zupa");
    f.writeString("ēDIENS", "ņAM", "maize");
    EXPECT_EQ(bytes(), "[User]\r\nPunkti3=32000\r\n\r\n[\xC7" "diens]\r\n\xD2" "am=maize\r\n");
    EXPECT_EQ(f.readInteger("USER", "PUNKTI3", 0), 32000);
    EXPECT_EQ(f.readString("ĒDIENS", "ņam", ""), "maize");
}

TEST_F(IniFileTest, FindsValuesAsTheFileLaysThemOut)
{
    put("orphan=before any section\r\n"
        "; [User] in a comment\r\n"
        "  [ User ]  \r\n"
        "  U2  =  Anna Liepa  \r\n"
        ";Vieta1=commented out\r\n"
        "Vieta1=first\r\n"
        "Vieta1=second\r\n"
        "Vieta2=\r\n"
        "no equals sign\r\n"
        "[Phone]\n"
        "V1=lf\n"
        "[Track]\r"
        "Position=cr\r"
        "[User]\r\n"
        "Vieta3=in a second User section\r\n"
        "[Clock]\r\n"
        "LabelSize=last line");
    const struct {
        const char* section;
        const char* key;
        std::string expected;
    } cases[] = {
        {"User", "U2", "Anna Liepa"},
        {"User", "Vieta1", "first"},
        {"User", "Vieta2", ""},
        {"User", "Vieta3", "default"},
        {"User", "orphan", "default"},
        {"User", "no equals sign", "default"},
        {"Phone", "V1", "lf"},
        {"Track", "Position", "cr"},
        {"Clock", "LabelSize", "last line"},
        {"Nauda", "1", "default"},
        {"", "orphan", "default"},
    };
    const IniFile f = ini();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(f.readString(c.section, c.key, "default"), c.expected);
    }
}

TEST_F(IniFileTest, ReadsAtMost2047CharactersOfAValue)
{
    const std::string exact(2047, 'a');
    put("[User]\r\nExact=" + exact + "\r\nLong=  " + std::string(2047, 'b') + "cut\r\n");
    EXPECT_EQ(ini().readString("User", "Exact", ""), exact);
    EXPECT_EQ(ini().readString("User", "Long", ""), std::string(2047, 'b'));
}

TEST_F(IniFileTest, ReadsIntegersInDecimalOrHexadecimal)
{
    const std::pair<std::string, int> cases[] = {
        {"0x3E8", 1000},      {"0X3e8", 1000},  {"$3E8", 1000},        {"$ff", 255},
        {"-5", -5},           {"+5", 5},        {"007", 7},            {" 12 ", 12},
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},            {"$FFFFFFFF", -1},
        {"$000000010", 16},   {"0x0", 0},
        {"0x", 42},           {"$", 42},        {"-", 42},             {"", 42},
        {"abc", 42},          {"12abc", 42},    {"1 2", 42},           {"3E8", 42},
        {"99999999999", 42},  {"2147483648", 42}, {"-2147483649", 42}, {"$100000000", 42},
        {"-$10", 42},         {"0x-5", 42},     {"x10", 42},           {"1.5", 42},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE("\"" + value + "\"");
        put("[User]\r\nPunkti1=" + value + "\r\n");
        EXPECT_EQ(ini().readInteger("User", "Punkti1", 42), expected);
    }
}

// A boolean is an integer read with 1 or 0 as the default: any number but 0 is true, a word is the default.
TEST_F(IniFileTest, ReadsBooleansAsIntegers)
{
    const struct {
        std::string value;
        bool def;
        bool expected;
    } cases[] = {
        {"1", false, true},   {"2", false, true},  {"-1", false, true}, {"0x10", false, true},
        {"0", true, false},   {"$0", true, false},
        {"yes", true, true},  {"yes", false, false}, {"true", false, false}, {"", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.value + "\" default " + (c.def ? "true" : "false"));
        put("[Track]\r\nDisabled=" + c.value + "\r\n");
        EXPECT_EQ(ini().readBool("Track", "Disabled", c.def), c.expected);
    }
    EXPECT_TRUE(ini().readBool("Track", "Absent", true));
    EXPECT_FALSE(ini().readBool("Track", "Absent", false));
}

// A write changes the bytes of its one value or adds one line; comments, blank lines, line breaks, other
// sections, bytes the code page leaves undefined and the file's permissions stay as they were.
TEST_F(IniFileTest, AWriteLeavesTheRestOfTheFileByteForByte)
{
    const std::string base = "; Velmora \xA1\xA5 settings\r\n"
                             "orphan=1\r\n"
                             "\r\n"
                             "[Label]\r\n"
                             "QuestColor = 255  \r\n"
                             "; kept\r\n"
                             "QuestTextSize=14\n"
                             "\r\n"
                             "\r\n"
                             "  [ User ]  \r"
                             "U2=J\xE2nis\r\n"
                             "Vieta1=x";
    const struct {
        const char* what;
        std::function<void(IniFile&)> write;
        std::string expected;
    } cases[] = {
        {"replaces a value in place", [](IniFile& f) { f.writeInteger("label", "questcolor", 65535); },
         replaced(base, "QuestColor = 255  ", "QuestColor = 65535  ")},
        {"adds a key after the section's last entry",
         [](IniFile& f) { f.writeString("Label", "Answ1Color", "0"); },
         replaced(base, "QuestTextSize=14\n", "QuestTextSize=14\nAnsw1Color=0\r\n")},
        {"adds a key after a last line without a break",
         [](IniFile& f) { f.writeString("User", "Vieta2", "Anna"); }, base + "\r\nVieta2=Anna\r\n"},
        {"adds a section at the end", [](IniFile& f) { f.writeBool("Skrej", "No", true); },
         base + "\r\n\r\n[Skrej]\r\nNo=1\r\n"},
        {"writes Latvian text in the code page",
         [](IniFile& f) { f.writeString("USER", "u2", "Jānis Bērziņš"); },
         replaced(base, "U2=J\xE2nis\r\n", "U2=J\xE2nis B\xE7rzi\xF2\xF0\r\n")},
        {"does not take an entry before the sections for a section's",
         [](IniFile& f) { f.writeString("Label", "orphan", "2"); },
         replaced(base, "QuestTextSize=14\n", "QuestTextSize=14\norphan=2\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(base);
        // As far as the system keeps them: Windows keeps only whether the file is read-only.
        fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        const fs::perms mode = fs::status(file()).permissions();
        IniFile f = ini();
        c.write(f);
        EXPECT_EQ(bytes(), c.expected);
        EXPECT_EQ(fs::status(file()).permissions(), mode);
    }
}

TEST_F(IniFileTest, TextSurvivesInTheCodePage)
{
    IniFile f = ini();
    f.writeString("User", "Vieta1", "Dzēsts");
    f.writeString("User", "U2", "  Jānis Bērziņš  ");
    f.writeString("User", "Vieta2", "Жанна");
    // A value is one line: its line breaks become blanks instead of starting a forged entry.
    f.writeString("User", "Vieta3", "a\r\nPunkti1=999\nb");
    EXPECT_EQ(bytes(), "[User]\r\nVieta1=Dz\xE7sts\r\nU2=  J\xE2nis B\xE7rzi\xF2\xF0  \r\nVieta2=?????\r\n"
                       "Vieta3=a  Punkti1=999 b\r\n");
    EXPECT_EQ(f.readString("User", "Vieta1", ""), "Dzēsts");
    EXPECT_EQ(f.readString("User", "U2", ""), "Jānis Bērziņš");
    EXPECT_EQ(f.readString("User", "Vieta2", ""), "?????");
    EXPECT_EQ(f.readInteger("User", "Punkti1", 7), 7);
}

// The game's file is "Game.ini" in the current directory of the moment, whatever the case of its name.
TEST_F(IniFileTest, GameFindsTheFileWithoutRegardToCase)
{
    struct Restore {
        fs::path folder = fs::current_path();
        ~Restore() { fs::current_path(folder); }
    } restore;
    fs::current_path(root);

    EXPECT_EQ(IniFile::game().path(), root / "Game.ini");

    // Windows finds the file under either spelling; only the file itself is compared.
    std::ofstream(root / "game.ini", std::ios::binary) << "[Track]\r\nPosition=30\r\n";
    IniFile f = IniFile::game();
    EXPECT_TRUE(fs::equivalent(f.path(), root / "game.ini"));
    EXPECT_EQ(f.readInteger("Track", "Position", 10), 30);
    f.writeInteger("Track", "Position", 40);
    const std::set<fs::path> after = listing(root);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_TRUE(fs::equivalent(root / *after.begin(), root / "game.ini"));
    EXPECT_EQ(IniFile::game().readInteger("Track", "Position", 10), 40);

    const fs::path other = root / "other";
    fs::create_directory(other);
    fs::current_path(other);
    EXPECT_EQ(IniFile::game().path(), other / "Game.ini");
}

// Reads give the default and never throw; a refused write throws what makes the player's message and leaves
// the file and its folder as they were.
TEST_F(IniFileTest, TroubleGivesTheDefaultOrTheWriteError)
{
    const std::string plain = "[User]\r\nU2=Anna\r\n";
    std::string garbage;
    std::mt19937 random(1257);
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>(random() % 256);
    const std::string huge = "[User]\r\nU2=" + std::string(10'000'000, 'x');

    const struct {
        const char* what;
        std::function<bool(const fs::path&)> setUp; // false where the system cannot make the case
        fs::path file; // relative to the test's folder
        std::string expectedRead;
        bool writeRefused;
    } cases[] = {
        {"read-only folder", [&](const fs::path& p) {
             std::ofstream(p, std::ios::binary) << plain;
             return makeFolderReadOnly(p.parent_path());
         }, "Game.ini", "Anna", true},
        {"read-only file", [&](const fs::path& p) {
             std::ofstream(p, std::ios::binary) << plain;
             fs::permissions(p, fs::perms::owner_read);
             return true;
         }, "Game.ini", "Anna", true},
        {"folder in place of the file", [](const fs::path& p) { return fs::create_directory(p); },
         "Game.ini", "default", true},
        {"missing folder", [](const fs::path&) { return true; }, "absent/Game.ini", "default", true},
        {"binary garbage", [&](const fs::path& p) { return (std::ofstream(p, std::ios::binary) << garbage).good(); },
         "Game.ini", "default", false},
        {"a 10 MB line", [&](const fs::path& p) { return (std::ofstream(p, std::ios::binary) << huge).good(); },
         "Game.ini", std::string(2047, 'x'), false},
        {"missing section", [&](const fs::path& p) {
             return (std::ofstream(p, std::ios::binary) << "[Phone]\r\nV1=Anna\r\n").good();
         }, "Game.ini", "default", false},
    };
    std::string unmade;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder caseFolder;
        const fs::path path = caseFolder / c.file;
        if (!c.setUp(path)) {
            unmade += std::string(unmade.empty() ? "" : ", ") + c.what;
            continue;
        }
        const auto before = fs::is_regular_file(path) ? files::readBytes(path) : std::nullopt;
        const auto folderBefore = listing(caseFolder.path());

        IniFile f(path);
        EXPECT_EQ(f.readString("User", "U2", "default"), c.expectedRead);
        EXPECT_EQ(f.readInteger("User", "Punkti1", -7), -7);

        if (c.writeRefused) {
            try {
                f.writeInteger("User", "Punkti1", 1000);
                ADD_FAILURE() << "the write was not refused";
            } catch (const files::FileError& e) {
                EXPECT_EQ(e.failure(), files::FileError::Failure::Write);
                EXPECT_EQ(e.path(), path);
                EXPECT_EQ(messages::fileError(e), "Unable to write to " + files::utf8FromPath(path));
            }
            if (before) {
                EXPECT_EQ(files::readBytes(path), before);
            }
            EXPECT_EQ(listing(caseFolder.path()), folderBefore);
        } else {
            f.writeInteger("User", "Punkti1", 1000);
            EXPECT_EQ(f.readInteger("User", "Punkti1", -7), 1000);
            EXPECT_EQ(f.readString("User", "U2", "default"), c.expectedRead);
            const auto after = files::readBytes(path);
            ASSERT_TRUE(after && before);
            EXPECT_EQ(after->substr(0, before->size()), *before);
        }
    }
    if (!unmade.empty())
        GTEST_SKIP() << "every other case ran, but not " << unmade << ": " << kFoldersTakeFilesWhenReadOnly;
}

TEST_F(IniFileTest, ABatchWritesTheFileOnceAsTheWritesOneByOneWould)
{
    const std::string start = "; kept\r\n[User]\r\nPunkti1=500\r\n\r\n[Other]\r\nx = 1 \r\n";
    const auto writes = [](IniFile& settings) {
        settings.writeString("User", "Vieta1", "Anna");
        settings.writeInteger("user", "punkti1", 1000);
        settings.writeBool("New", "On", true);
        settings.writeString("Other", "X", "2");
    };
    put(start);
    IniFile oneByOne = ini();
    writes(oneByOne);
    const std::string expected = bytes();

    put(start);
    IniFile batch = ini();
    batch.batch([&](IniFile& settings) {
        writes(settings);
        EXPECT_EQ(bytes(), start) << "nothing reaches the file before the batch ends";
        EXPECT_EQ(settings.readInteger("User", "Punkti1", 0), 1000) << "reads see the pending writes";
    });
    EXPECT_EQ(bytes(), expected);
    EXPECT_EQ(listing(root), std::set<fs::path>{"Game.ini"});
}

TEST_F(IniFileTest, ARefusedBatchLeavesTheOldFileWhole)
{
    put("[User]\r\nVieta1=Old\r\nPunkti1=100\r\n");
    fs::permissions(file(), fs::perms::owner_read);
    IniFile settings = ini();
    int refusals = 0;
    try {
        settings.batch([](IniFile& s) {
            s.writeString("User", "Vieta1", "New");
            s.writeInteger("User", "Punkti1", 1000);
        });
    } catch (const files::FileError& e) {
        ++refusals;
        EXPECT_EQ(e.failure(), files::FileError::Failure::Write);
        EXPECT_EQ(e.path(), file());
        EXPECT_EQ(messages::fileError(e), "Unable to write to " + files::utf8FromPath(file()));
    }
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(bytes(), "[User]\r\nVieta1=Old\r\nPunkti1=100\r\n");
    // Outside a batch the object writes at once again.
    fs::permissions(file(), fs::perms::owner_all);
    settings.writeString("User", "Vieta1", "Later");
    EXPECT_EQ(settings.readString("User", "Vieta1", ""), "Later");
}

// A file left alone is read once for many reads; any change to it, by a write of ours under whatever spelling of
// its path or by another program that keeps its size and even its time, is read at the next read.
TEST_F(IniFileTest, AFileLeftAloneIsReadAgainOnceItChanges)
{
    const auto leftAlone = [this](fs::file_time_type when) { fs::last_write_time(file(), when); };
    const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    put("[Track]\r\nDisabled=0\r\n");
    leftAlone(longAgo);
    EXPECT_EQ(ini().readInteger("Track", "Disabled", -1), 0);
    EXPECT_EQ(ini().readInteger("Track", "Disabled", -1), 0);

#ifndef _WIN32
    // Windows keeps no change time that every write moves, so there a change that keeps the size and puts the
    // time back goes unseen; a change as editors and other programs make it moves the time.
    put("[Track]\r\nDisabled=1\r\n");
    leftAlone(longAgo);
    EXPECT_EQ(ini().readInteger("Track", "Disabled", -1), 1) << "same size, same time";
#endif

    put("[Track]\r\nDisabled=12\r\n");
    leftAlone(longAgo + std::chrono::seconds(1));
    EXPECT_EQ(ini().readInteger("Track", "Disabled", -1), 12);

    IniFile(root / "." / "Game.ini").writeInteger("Track", "Disabled", 34);
    EXPECT_EQ(ini().readInteger("Track", "Disabled", -1), 34);
    leftAlone(longAgo);
    EXPECT_EQ(ini().readInteger("Track", "Disabled", -1), 34);
    IniFile(root / "." / "Game.ini").writeInteger("Track", "Disabled", 56);
    leftAlone(longAgo);
    EXPECT_EQ(ini().readInteger("Track", "Disabled", -1), 56);
}

// A save that repeats what the file holds leaves it alone, even a file that would refuse the write: most saves
// change nothing, and such a save neither costs a rewrite nor reports a refusal.
TEST_F(IniFileTest, AWriteThatChangesNothingLeavesTheFileAlone)
{
    const std::string start = "[User]\r\nVieta1=Anna\r\nPunkti1=100\r\n";
    put(start);
    fs::permissions(file(), fs::perms::owner_read);
    IniFile settings = ini();
    EXPECT_NO_THROW(settings.writeString("user", "VIETA1", "Anna"));
    EXPECT_NO_THROW(settings.batch([](IniFile& s) {
        s.writeString("User", "Vieta1", "Anna");
        s.writeInteger("User", "Punkti1", 200);
        s.writeInteger("User", "Punkti1", 100);
    }));
    EXPECT_THROW(settings.writeInteger("User", "Punkti1", 200), files::FileError);
    EXPECT_THROW(settings.batch([](IniFile& s) { s.writeString("User", "Vieta2", "Juris"); }), files::FileError);
    fs::permissions(file(), fs::perms::owner_all);
    EXPECT_EQ(bytes(), start);
}
