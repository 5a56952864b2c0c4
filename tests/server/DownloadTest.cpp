/*
 * Checks downloads of single files and of hot updates, and which names they may write to. A
 * download first asks for the size with HEAD, then requests the bytes that the local file lacks
 * and reports progress as it writes them. A hot update reads a published list and brings each
 * listed file in through a neighbouring ".temp" file that is moved into place once whole. The
 * first tests script the server's answers byte by byte, while the hot update tests use the
 * embedded server and files in its content folder.
 */
#include "NetworkFixture.h"
#include "app/GameServer.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "server/client/SafePath.h"
#include "support/ScriptedServer.h"

#include <fmt/ranges.h>
#include <map>

namespace tilewyrm::OrbenoFW {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Each digit equals its own offset, so a misplaced range shows in the file's content.
const std::string kContent = "0123456789";

class DownloadTest : public NetworkFixture {
protected:
    // Always writes to the same local file, so a second call continues from whatever the first one
    // left there.
    void Start() {
        Net().DownloadFile("http://files.example/f", data.Path() / "in/f",
                           [this](int64_t now, int64_t total) { progress = fmt::format("{}/{}", now, total); });
    }

    // Announces the size of kContent to HEAD and gives every other request the answer under test.
    static ScriptedServer::Script Serving(const ScriptedServer::Response& get) {
        return [get](const ScriptedServer::Request& request) {
            return request.method == "HEAD" ? ScriptedServer::Http(200, kContent) : get;
        };
    }

    // The range is written "first-last/total" with the last byte included, so "4-9/10" goes with
    // six bytes.
    static ScriptedServer::Response Part(const std::string& range, const std::string& bytes) {
        return ScriptedServer::Http(206, bytes, "Content-Range: bytes " + range + "\r\n");
    }

    /// The response to a file that has grown since its size was asked, cut off once it has sent the announced bytes.
    static ScriptedServer::Response Longer(ScriptedServer::Response whole) {
        // With kContent + "!" the headers announce eleven bytes, but the ten that arrive are
        // exactly what HEAD promised.
        whole.bytes.pop_back();
        return whole;
    }

    // The latest report as "now/total"; it stays empty while nothing has been reported.
    std::string progress;
};

TEST_F(DownloadTest, WritesOnlyBytesThatBelongInTheFile) {
    // The local file before the download, the answer to the GET, then what is expected: the Range
    // header of the last request, the file afterwards and the last progress.
    struct Case {
        std::string before;
        ScriptedServer::Response get;
        std::string range, after, progress;
    };
    // Four local bytes make the request start at 4. A 206 answer is appended if its range starts
    // there and its total is 10, and a 200 answer replaces the file. A local file longer than 10
    // starts again from 0, and one of exactly 10 needs no GET. The rows with an empty progress are
    // refused answers: wrong offset, wrong total, too many bytes or another status, and these must
    // leave "0123" as it was.
    const std::vector<Case> cases = {
        {"0123", Part("4-9/10", "456789"), "bytes=4-10", kContent, "10/10"},
        {"old!", ScriptedServer::Http(200, kContent), "bytes=4-10", kContent, "10/10"},
        {"much too long", Part("0-9/10", kContent), "bytes=0-10", kContent, "10/10"},
        {kContent, {}, "", kContent, "10/10"},
        {"0123", Part("4-5/10", "45"), "bytes=4-10", "012345", "6/10"},
        {"0123", Part("2-7/10", "234567"), "bytes=4-10", "0123", ""},
        {"0123", Part("4-9/99", "abcdef"), "bytes=4-10", "0123", ""},
        {"0123", Part("4-9/10", "456789!"), "bytes=4-10", "0123", ""},
        {"0123", Longer(ScriptedServer::Http(200, kContent + "!")), "bytes=4-10", "0123", ""},
        {"0123", Longer(Part("4-10/11", "456789!")), "bytes=4-10", "0123", ""},
        {"0123", Longer(Part("4-10/*", "456789!")), "bytes=4-10", "0123", ""},
        {"0123", ScriptedServer::Http(404, "Oh no!"), "bytes=4-10", "0123", ""},
        {"0123", ScriptedServer::Http(302, "Moved."), "bytes=4-10", "0123", ""},
    };
    ScriptedServer server;
    for (const Case& each : cases) {
        // Names the failing case by its answer, since the rows have no titles.
        SCOPED_TRACE(each.get.bytes);
        progress = "";
        data.Write("in/f", each.before);
        server.Play(Serving(each.get));
        Start();
        Frames(5);
        // For the complete file the last request is the HEAD, which has no Range header, hence the
        // empty text in that row.
        EXPECT_EQ(server.TakeRequests().back().Header("Range"), each.range);
        EXPECT_EQ(ReadFile(data.Path() / "in/f"), each.after);
        EXPECT_EQ(progress, each.progress);
    }
}

TEST_F(DownloadTest, WithoutASizeNothingIsFetched) {
    ScriptedServer server;
    // The second answer succeeds but tells no length, which must count the same as a refusal.
    for (const auto& head : {ScriptedServer::Http(404, "gone"), {"HTTP/1.1 200 OK\r\n\r\n"}}) {
        server.Always(head);
        Start();
        Frames(5);
        // Only the HEAD was sent.
        EXPECT_EQ(server.TakeRequests().size(), 1u);
    }
    EXPECT_EQ(progress, "");
    // Not even the folder may be created before the size is known.
    EXPECT_FALSE(fs::exists(data.Path() / "in"));
}

TEST_F(DownloadTest, ResumesAfterAPauseAndAfterTheGameEnds) {
    LeaveLockstep();
    // Holds back the last bytes of an answer: ten bytes with 7 unsent deliver "012", and the later
    // seven with 4 unsent deliver "345".
    const auto stallingAfter = [](ScriptedServer::Response whole, size_t unsent) {
        return Serving({whole.bytes.substr(0, whole.bytes.size() - unsent), true});
    };
    ScriptedServer first;
    first.Play(stallingAfter(Part("0-9/10", kContent), 7));
    Start();
    ASSERT_TRUE(FramesUntil([&] { return progress == "3/10"; }));
    Net().Pause = true;
    // Lets the pause take effect before the marker is set, so that any later report would
    // overwrite "paused".
    Frames(1);
    progress = "paused";
    Frames(5);
    EXPECT_EQ(progress, "paused");

    Net().Pause = false;
    first.Play(stallingAfter(Part("3-9/10", "3456789"), 4));
    // Three bytes are on disk by now, so the scripted answer has to begin at 3 to be accepted.
    Start();
    ASSERT_TRUE(FramesUntil([&] { return progress == "6/10"; }));

    // Ends the game with six bytes written; the new run knows of them only from the file itself.
    Restart();
    ScriptedServer second;
    second.Play(Serving(Part("6-9/10", "6789")));
    Start();
    ASSERT_TRUE(FramesUntil([&] { return progress == "10/10"; }));
    EXPECT_EQ(ReadFile(data.Path() / "in/f"), kContent);
}

TEST_F(DownloadTest, AHotUpdateFetchesWhatIsMissingInOrder) {
    data.Write("server/content/configs/hot.json", R"({"updtime": 1, "data": [
        {"ver": 1, "abname": "have"}, {"ver": 2, "abname": "art/new one"}, {"ver": 3, "abname": "half"}]})");
    data.Write("server/content/files/new one", "abc");
    data.Write("server/content/files/half", kContent);
    data.Write("have", "kept");
    // Four bytes that differ from the served ones: finding them in the result proves that the
    // partial file was continued and not fetched anew.
    data.Write("half.temp", "AAAA");
    ConnectGameServer();

    std::vector<Network::DownloadData> events;
    // The download starts from within the callback of the check, which must be possible.
    Net().CheckUpdate("hot", [&](bool, const auto& list) {
        Net().DownloadUpdate(list, [&](const auto& event) { events.push_back(event); });
    });
    Frames(10);
    using Event = Network::DownloadData;
    // "have" exists and gives no event. "art/new one" is served from "files/new one", by the last
    // part of its name. The event without sizes marks the end of the update.
    EXPECT_THAT(events,
                ElementsAre(Event{2, 3, "art/new one", 3, 3}, Event{3, 3, "half", 10, 10}, Event{3, 3, "half"}));
    EXPECT_EQ(ReadFile(data.Path() / "art/new one"), "abc");
    EXPECT_EQ(ReadFile(data.Path() / "half"), "AAAA456789");
    EXPECT_FALSE(fs::exists(data.Path() / "half.temp"));
}

/// A hot update of the local server's files, with its events written as "index/count name downloaded/total".
class HotUpdateTest : public DownloadTest {
protected:
    // Every test here talks to the embedded server, so the files it serves are ordinary files
    // below the data folder.
    HotUpdateTest() { ConnectGameServer(); }

    /// Publishes a new list of these entries and runs the update over it.
    std::vector<std::string> Update(const std::vector<Network::UpdateList>& entries) {
        Json list = Json::array();
        for (const auto& [ver, abname] : entries) list.push_back({{"ver", ver}, {"abname", abname}});
        // The time grows with each call, so every list is newer than the one before.
        data.Write("server/content/configs/hot.json", Json{{"updtime", ++published}, {"data", list}}.dump());
        std::vector<std::string> events;
        Net().CheckUpdate("hot", [&](bool ok, const auto& read) {
            EXPECT_TRUE(ok);
            ASSERT_EQ(read.size(), entries.size());
            for (size_t index = 0; index < read.size(); ++index) {
                EXPECT_EQ(read[index].ver, entries[index].ver) << "read and kept, never compared";
                EXPECT_EQ(read[index].abname, entries[index].abname);
            }
            Net().DownloadUpdate(read, [&](const Network::DownloadData& event) {
                events.push_back(fmt::format("{}/{} {} {}/{}", event.index, event.FileCount, event.ABName,
                                             event.Downloaded, event.Total));
            });
        });
        // The callbacks write into the local events, so the update has to be over within these
        // frames.
        Frames(20);
        return events;
    }

    /// Writes a file, or removes it for nothing.
    void Put(const std::string& name, const std::optional<std::string>& bytes) {
        if (bytes) {
            data.Write(name, *bytes);
        } else {
            fs::remove(data.Path() / name);
        }
    }

    // Tells a missing file, which gives no value, from an empty one.
    std::optional<std::string> Local(const std::string& name) const { return ReadFile(data.Path() / name); }

    // The time of the last published list, counted up from 0.
    int published = 0;
};

TEST_F(HotUpdateTest, OnlyAWholeDownloadCountsAndAnEmptyOrShortFileIsFetchedAgain) {
    using Bytes = std::optional<std::string>;
    // The served file, the local file and its ".temp" before the update, with no value for an
    // absent file, then the expected local file and events.
    struct Case {
        const char* what;
        Bytes served, before, partial, after;
        std::vector<std::string> events;
    };
    // A fetched file reports its bytes and then the end, "0/0"; a file that is already there gives
    // the end alone.
    const std::vector<std::string> threeBytes = {"1/1 f 3/3", "1/1 f 0/0"}, present = {"1/1 f 0/0"};
    // An announced length of 0 completes nothing: a missing or empty file then gives no events,
    // not even the end. A local file with content is kept when the announced length is 0 or not
    // told, but fetched again when it differs from a real length, be it shorter or longer.
    const std::vector<Case> cases = {
        {"a missing file", "abc", {}, {}, "abc", threeBytes},
        {"a missing file, announced empty", "", {}, {}, {}, {}},
        {"an empty file of an earlier run", "abc", "", {}, "abc", threeBytes},
        {"a short file of an earlier run", kContent, "0123", {}, kContent, {"1/1 f 10/10", "1/1 f 0/0"}},
        {"a short file, with the rest begun beside it",
         kContent,
         "01",
         "012345",
         kContent,
         {"1/1 f 10/10", "1/1 f 0/0"}},
        {"a file longer than announced", "abc", "abcdef", {}, "abc", threeBytes},
        {"an empty file, announced empty", "", "", {}, "", {}},
        {"a whole file", "abc", "abc", {}, "abc", present},
        {"a whole file, announced empty", "", "abc", {}, "abc", present},
        {"a file whose length the server does not tell", {}, "kept", {}, "kept", present},
    };
    // Versions that nothing compares, however they differ from entry to entry.
    const std::vector<int> versions = {std::numeric_limits<int>::min(), -1, 0, 7, std::numeric_limits<int>::max()};
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& each = cases[index];
        SCOPED_TRACE(each.what);
        Put("server/content/files/f", each.served);
        Put("f", each.before);
        Put("f.temp", each.partial);
        EXPECT_EQ(Update({{versions[index % versions.size()], "f"}}), each.events);
        EXPECT_EQ(Local("f"), each.after);
        // A replaced file leaves no partial one behind; if the file is unchanged, whatever lay
        // beside it is unchanged as well.
        EXPECT_EQ(Local("f.temp"), each.after == each.before ? each.partial : std::nullopt);
    }
}

TEST_F(HotUpdateTest, RandomFilesNeverCountAsDoneUnlessWhole) {
    const std::vector<std::string> names = {"a", "b", "c"};
    std::map<std::string, std::string> served;
    // The fixed seed repeats the same steps in every run, so a failing step can be reproduced.
    RandomSource random(4112);
    const auto bytes = [&](int length) {
        std::string text;
        while (std::ssize(text) < length) text += static_cast<char>('a' + random.Range(0, 26));
        return text;
    };
    int finished = 0;
    for (int step = 0; step < 80; ++step) {
        const std::string& name = names[random.Range(0, 3)];
        // Each step makes one change: serve new content, stop serving, write other local bytes, or
        // cut the local file short.
        switch (random.Range(0, 4)) {
            // One draw in three serves an empty file; the others serve 1 to 11 bytes.
            case 0: served[name] = bytes(random.Range(0, 3) == 0 ? 0 : random.Range(1, 12)); break;
            case 1: served.erase(name); break;
            case 2: Put(name, bytes(random.Range(0, 14))); break;
            // A missing file becomes an empty one here, since an absent value is cut as empty
            // text.
            default: Put(name, Local(name).value_or("").substr(0, random.Range(0, 6))); break;
        }
        for (const std::string& each : names) {
            // Writes all three served files again, so the server's folder matches the map even
            // after an erase.
            Put("server/content/files/" + each, served.contains(each) ? std::optional(served[each]) : std::nullopt);
        }
        std::map<std::string, std::optional<std::string>> before;
        // Taken after the step's change and before the update, so any difference found later is
        // the update's doing.
        for (const std::string& each : names) before[each] = Local(each);

        const std::vector<std::string> events = Update({{step, "a"}, {-step, "b"}, {step * 7, "c"}});
        // The end event carries the index and name of the last entry, so it can only be this text.
        const bool done = !events.empty() && events.back() == "3/3 c 0/0";
        SCOPED_TRACE(fmt::format("step {}: {}", step, fmt::join(events, ", ")));
        // Leaves out the last event when the update is done; otherwise every event has to have a
        // total.
        for (size_t index = 0; index + (done ? 1 : 0) < events.size(); ++index) {
            ASSERT_THAT(events[index], testing::Not(testing::EndsWith(" 0/0"))) << "only the end has no total";
        }
        for (const std::string& each : names) {
            const auto after = Local(each);
            // An empty file does not count as whole, even if an empty one is served.
            const bool whole = after && served.contains(each) && *after == served[each] && !after->empty();
            ASSERT_TRUE(after == before[each] || whole) << each << " is put in place only whole";
            // Done: each file is there and not empty, and of the announced length wherever one is announced.
            if (done) {
                ASSERT_TRUE(after && !after->empty()) << each;
                const bool announced = served.contains(each) && !served[each].empty();
                ASSERT_TRUE(!announced || after->size() == served[each].size()) << each;
            }
        }
        finished += static_cast<int>(done);
    }
    // The checks under "done" prove nothing if no update ever finishes, so more than ten of the
    // eighty must.
    EXPECT_GT(finished, 10);
}

TEST_F(DownloadTest, OutsideNamesReachNothingOfTheGames) {
    // One link leads out of the data folder, the other to a folder inside it that belongs to the
    // game. A name that passes through either must be refused.
    fs::create_directory_symlink(fs::temp_directory_path(), data.Path() / "link");
    fs::create_directories(data.Path() / "pictures");
    fs::create_directory_symlink(data.Path() / "pictures", data.Path() / "art link");
    // Accepted names are compared as resolved paths, so links in the path of the data folder
    // itself must be resolved here too.
    const fs::path folder = fs::canonical(data.Path());
    for (const char* name : {"", ".", "..", "../x", "a/../../x", "/etc/passwd", "a/", "link/x", "art link/x"}) {
        EXPECT_EQ(SafePath(name), std::nullopt) << name;
    }
    // In any case, and with what their writers make beside them.
    for (const char* name : {"Data.txt", "DATA.TXT", "a/../Databak.txt", "Data.txt.tmp", "Databak.txt.TMP",
                             "Data.txt.damaged", "Data.txt.damaged2", "guest-id", "guest-id.tmp", "settings/keys.json",
                             "Settings", "server/server.db", "SERVER/content/x", "pictures/0123456789abcdef.px"}) {
        EXPECT_EQ(SafePath(name), std::nullopt) << name;
    }
    EXPECT_EQ(SafePath("adc3/x"), std::nullopt);
    // The explicit length keeps the null character; without it the text would end after "a".
    EXPECT_EQ(SafePath(std::string("a\0b", 3)), std::nullopt);
    // However much they look like the game's own.
    for (const char* name :
         {"art/data.ab", "data.bundle", "Server.ab", "settings.txt", "pictures.bundle", "guest-id.ab", "Data",
          "Data.txt.bundle", "databak", ".hidden.ab", "Data.txt.damaged.ab", "art/settings/x", "art/../data.bundle"}) {
        // The accepted path is normalised: "art/../data.bundle" becomes "data.bundle" in the data
        // folder.
        EXPECT_EQ(SafePath(name), folder / fs::path(name).lexically_normal()) << name;
    }
    // An absolute path is accepted if it lies inside the data folder.
    EXPECT_EQ(SafePath(folder / "data.bundle"), folder / "data.bundle");

    ScriptedServer server;
    // One refused name spoils the whole list: the check reports failure although "fine" alone
    // would pass.
    server.Reply(R"({"code":1,"data":[{"ver":1,"abname":"fine"},{"ver":1,"abname":"Data.txt"}]})");
    std::optional<bool> listed;
    Net().CheckUpdate("hot", [&](bool ok, const auto&) { listed = ok; });
    Net().DownloadUpdate({{1, "../x"}}, [](const auto&) { FAIL(); });
    Net().DownloadFile("http://files.example/guest-id", data.Path() / "guest-id", [](auto, auto) { FAIL(); });
    Frames(5);
    EXPECT_EQ(listed, false);
    // Only the request for the list was sent; both downloads were turned down before reaching the
    // network.
    EXPECT_EQ(server.TakeRequests().size(), 1u);
}

}  // namespace
}  // namespace tilewyrm::OrbenoFW
