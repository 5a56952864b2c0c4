/*
 * Checks the engine's core: records and their JSON and CBOR forms, UTF-8, signals, file access,
 * services, settings and the log. Much of it concerns bad input, which the parsers answer with an
 * empty result and the record and file functions with an Error. The tests on EngineTest use its
 * restart, its data folder or its frames; the others need no engine.
 */
#include <gmock/gmock.h>

#include <boost/describe/class.hpp>
#include <thread>

#include "engine/core/Cbor.h"
#include "engine/core/Files.h"
#include "engine/core/Record.h"
#include "engine/core/Settings.h"
#include "engine/core/Utf8.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The defaults matter to the tests: a field missing from the JSON keeps its default, and a service
// made anew starts with them.
struct Pet {
    std::string name = "egg";
    int age = 1;
    std::vector<int64_t> marks;
};
BOOST_DESCRIBE_STRUCT(Pet, (), (name, age, marks))

TEST(Record, KeepsFieldOrderThroughItsBinaryForm) {
    // The second mark, 2 to the power of 40, fits only a 64-bit number, so it shows that nothing
    // is narrowed on the way.
    const auto read = ParseCbor(ToCbor(ToJson(Pet{"龙", 3, {1, 1LL << 40}})));
    ASSERT_TRUE(read);
    EXPECT_EQ(JsonText(ToJson(FromJson<Pet>(*read))), R"({"name":"龙","age":3,"marks":[1,1099511627776]})");
}

TEST(Record, RefusesWhatItsFieldsCannotHold) {
    // In turn: text for a number, a fraction, 2 to the power of 32, which overflows an int, null
    // in a list of numbers, and a list in place of the record.
    for (const char* text :
         {R"({"age":"3"})", R"({"age":1.5})", R"({"age":4294967296})", R"({"marks":[null]})", "[]"}) {
        EXPECT_THROW(FromJson<Pet>(*ParseJson(text)), Error) << text;
    }
    EXPECT_EQ(FromJson<Pet>(Json::object()).name, "egg");
    EXPECT_THROW(FromJson<Pet>(Json::object(), MissingFields::Reject), Error);
}

TEST(Json, SurvivesEndlessNesting) {
    // Deep enough that a parser calling itself for each level would run out of stack. The input
    // must be refused, not crash the program.
    constexpr size_t kDepth = 1'000'000;
    EXPECT_FALSE(ParseJson(std::string(kDepth, '[') + std::string(kDepth, ']')));
    // In CBOR, 0x81 opens a list of one item, and 0x7f opens a text made of chunks, in which
    // another 0x7f is not allowed. The last case puts an empty chunk, 0x60, after each opening.
    EXPECT_FALSE(ParseCbor(std::string(kDepth, '\x81')));
    EXPECT_FALSE(ParseCbor(std::string(kDepth, '\x7f')));
    std::string withEmptyChunks;
    while (withEmptyChunks.size() < kDepth) withEmptyChunks += "\x7f\x60";
    EXPECT_FALSE(ParseCbor(withEmptyChunks));
}

TEST(Utf8, RoundTripsAndReplacesBadBytes) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé龙🐉")), "aé龙🐉");
    // 0xc0 0x80 is an overlong form of zero and gives one replacement for each byte. The lone 0xe9
    // begins a sequence that never comes and gives one more.
    EXPECT_EQ(DecodeUtf8("\xc0\x80!\xe9"), U"\ufffd\ufffd!\ufffd");
}

TEST(Signal, HandlersMayChangeTheListWhileItIsCalled) {
    Signal<> signal;
    std::string calls;
    // In the first Emit() this handler removes "b" before its turn, and the "c" it connects must
    // wait, which leaves "a". The second Emit() reaches only "c". The handler also removes itself
    // while running and goes on using its captures, so the signal must keep it alive until it
    // returns.
    signal.Connect([&] {
        calls += 'a';
        signal.DisconnectAll();
        signal.Connect([&] { calls += 'c'; });
    });
    signal.Connect([&] { calls += 'b'; });
    signal.Emit();
    signal.Emit();
    EXPECT_EQ(calls, "ac");
}

TEST(Files, AFailedWriteNamesTheFileAndKeepsTheOldContent) {
    const TempFolder folder;
    folder.Write("save", "old");
    // Makes "save.tmp" a folder with something in it, so the new content cannot be written under
    // that name.
    folder.Write("save.tmp/in the way", "");
    EXPECT_THAT([&] { WriteFileAtomically(folder.Path() / "save", "new"); }, ThrowsMessage<Error>(HasSubstr("/save")));
    EXPECT_EQ(ReadFile(folder.Path() / "save"), "old");
}

TEST(Files, NothingBelowTheFolderIsOpenedThroughALink) {
    namespace fs = std::filesystem;
    const TempFolder folder, outside;
    outside.Write("kept", "outside");
    folder.Write("own", "0123");
    // This link's target does not exist, so following it would create a file in the other folder.
    // The last check would count that file.
    fs::create_symlink(outside.Path() / "missing", folder.Path() / "dangling");
    fs::create_symlink(outside.Path() / "kept", folder.Path() / "linked");
    fs::create_hard_link(outside.Path() / "kept", folder.Path() / "second name");
    fs::create_directory_symlink(outside.Path(), folder.Path() / "way");

    // The sizes tell what was opened: "own" keeps its four bytes, while each link, the hard link
    // included, must give way to a new empty file.
    const std::pair<const char*, int64_t> opened[] = {
        {"own", 4}, {"new/in new", 0}, {"dangling", 0}, {"linked", 0}, {"second name", 0}};
    for (const auto& [name, size] : opened) {
        OpenFile file = OpenBelow(folder.Path(), folder.Path() / name);
        EXPECT_EQ(file.Size(), size) << name;
        // Had a link been followed, this mark would land in the other folder's file, whose content
        // is compared at the end.
        file.WriteAt(size, "!");
        EXPECT_FALSE(fs::is_symlink(folder.Path() / name)) << name;
    }
    EXPECT_EQ(ReadFile(folder.Path() / "own"), "0123!");
    // The first two lead through a linked folder and the third out of the folder. By now "linked"
    // is a plain file, so nothing can lie below it.
    for (const char* name : {"way/f", "way/new/f", "../f", "linked/f"}) {
        EXPECT_THROW(OpenBelow(folder.Path(), folder.Path() / name), Error) << name;
    }
    folder.Write("way.part", "done");
    EXPECT_THROW(RenameBelow(folder.Path(), folder.Path() / "way/f.part", folder.Path() / "way/f"), Error);
    // An ordinary rename still works and replaces the file that now stands at "dangling".
    RenameBelow(folder.Path(), folder.Path() / "way.part", folder.Path() / "dangling");
    EXPECT_EQ(ReadFile(folder.Path() / "dangling"), "done");

    EXPECT_EQ(ReadFile(outside.Path() / "kept"), "outside");
    EXPECT_THAT(std::vector(fs::directory_iterator(outside.Path()), {}), testing::SizeIs(1));
}

using Core = EngineTest;

TEST_F(Core, ServicesEndWithTheirEngine) {
    Engine::Service<Pet>().age = 7;
    EXPECT_EQ(Engine::Service<Pet>().age, 7);
    Restart();
    EXPECT_EQ(Engine::Service<Pet>().age, 1);
}

TEST_F(Core, TheDataFolderOverridesSettingsKeyByKey) {
    // The file leaves out "network", which must then come from the settings beneath it. The number
    // given for "organic" is not a flag, and the error must name both the file and the key.
    data.Write("settings/standin.json", R"({"adsReady": false, "organic": 3})");
    const auto& settings = Settings::Get("standin");
    EXPECT_FALSE(settings.Flag("adsReady"));
    EXPECT_NE(settings.Text("network"), "");
    EXPECT_THAT([&] { settings.Flag("organic"); }, ThrowsMessage<Error>(HasSubstr("standin.json: \"organic\"")));
}

using LogThreads = EngineTest;

TEST_F(LogThreads, ListenersHearOtherThreadsOnTheNextFrame) {
    // The thread has ended before the first check, so the message is already logged and only its
    // delivery waits for the frame.
    std::thread([] { Log::Info("from afar"); }).join();
    EXPECT_FALSE(log.Contains("from afar"));
    Frames(1);
    EXPECT_TRUE(log.Contains("from afar"));
}

}  // namespace
}  // namespace tilewyrm
