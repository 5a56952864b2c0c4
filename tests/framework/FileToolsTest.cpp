/*
 * Covers the file helpers: the encrypting stream, the MD5 digests and a few plain records. The
 * stream tests compare the raw bytes on disk with what a second stream reads back. UseKey restarts
 * the engine with a given key, so a test calls it before it opens a stream that depends on that
 * key.
 */
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Record.h"
#include "framework/extras/FieldMarkers.h"
#include "framework/extras/UIName.h"
#include "framework/extras/files/EncryptStream.h"
#include "framework/extras/files/MD5Utils.h"
#include "framework/extras/files/SavePhoneData.h"
#include "framework/panels/UIPanelType.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

using Mode = FileStream::Mode;

class FileTools : public EngineTest {
protected:
    // The settings file is written before the restart, so that the engine comes up with the new
    // key.
    void UseKey(std::string_view key) {
        EnsureWritableFolder(data.Path() / "settings");
        WriteFileAtomically(data.Path() / "settings/keys.json", fmt::format(R"({{"streamKey": "{}"}})", key));
        Restart();
    }

    const std::filesystem::path file = data.Path() / "veiled.bin";
};

TEST_F(FileTools, TheKeyComesFromTheSettingsAndFollowsThePlaceInTheBuffer) {
    UseKey("0123456789abcdef");
    std::vector<uint8_t> buffer(20);
    // The bytes are zero, so the file shows the key itself: places 14 to 17 in the buffer take key
    // places 14, 15, 0 and 1, which gives "ef01".
    EncryptStream(file, Mode::Create).Write(buffer, 14, 4);
    EXPECT_EQ(ReadFile(file), "ef01");
    // Write encrypts in the caller's buffer, which afterwards holds the encrypted bytes.
    EXPECT_EQ(buffer[14], 'e');

    EncryptStream reader(file, Mode::Open);
    // Six bytes are asked for and four exist. They must be read to offset 14 again, since another
    // offset would meet other key bytes.
    EXPECT_EQ(reader.Read(buffer, 14, 6), 4u);
    EXPECT_EQ(buffer, std::vector<uint8_t>(20));
    // 14 + 7 runs past the 20 bytes of the buffer.
    EXPECT_THROW(reader.Write(buffer, 14, 7), Error);

    UseKey("short");
    // A key of five characters is refused before Create can empty the file, which keeps its
    // contents.
    EXPECT_THROW(EncryptStream(file, Mode::Create), Error);
    EXPECT_EQ(ReadFile(file), "ef01");
}

TEST_F(FileTools, EncryptingAFileTwiceGivesItBackAndAlwaysEnds) {
    EXPECT_THROW(EncryptStream(file, Mode::Open), Error);
    const std::string plain(10'000, 'x');
    WriteFileAtomically(file, plain);
    EncryptStream(file, Mode::Open).EncryptFile();
    EXPECT_NE(ReadFile(file), plain);
    // Opened with other arguments, the second pass must still undo the first.
    EncryptStream(file, Mode::Open, FileStream::Access::Write, FileStream::Share::Read, 512, false).EncryptFile();
    EXPECT_EQ(ReadFile(file), plain);
    // In this mode the result is added behind the original, 20,000 bytes in all, and the pass must
    // not go on to read its own output.
    EncryptStream(file, Mode::Append).EncryptFile();
    EXPECT_EQ(std::filesystem::file_size(file), 2 * plain.size());
}

TEST_F(FileTools, DigestsTextsBytesAndTheRestOfAStream) {
    constexpr std::string_view kOfAbc = "900150983cd24fb0d6963f7d28e17f72";
    EXPECT_EQ(MD5Utils::GetMD5("abc"), kOfAbc);
    EXPECT_EQ(MD5Utils::GetMD5(std::vector<uint8_t>()), "d41d8cd98f00b204e9800998ecf8427e");
    // An empty text gives no digest and logs an error, whereas an empty byte vector has a regular
    // digest.
    EXPECT_EQ(MD5Utils::GetMD5(""), "");
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"文件内容为空"});

    WriteFileAtomically(file, "--abc");
    FileStream stream(file, Mode::Open);
    std::vector<uint8_t> skipped(2);
    stream.Read(skipped, 0, skipped.size());
    // Digesting starts at the stream's current place, so only "abc" counts after the two skipped
    // bytes.
    EXPECT_EQ(MD5Utils::GetMD5(stream), kOfAbc);

    // Upper and lower case count as equal, but a different length does not.
    EXPECT_FALSE(MD5Utils::HaveModify("9aB", "9Ab"));
    EXPECT_TRUE(MD5Utils::HaveModify("9ab", "9abc"));
}

TEST(PlainRecords, KeepWhatTheyAreGiven) {
    const auto saved = FromJson<SavePhoneData>(ToJson(SavePhoneData("a/b", "b", false, true, {"7"})));
    EXPECT_EQ(JsonText(ToJson(saved)),
              R"({"path":"a/b","name":"b","isHomeOpen":false,"isImaSelect":true,"phoneId":["7"]})");
    EXPECT_EQ(UIName::UIAreYouSure, NameOf(UIPanelType::UIAreYouSure));
    static_assert(std::is_empty_v<EditorReadOnlyAttribute> && EnumAttirbute{"Size"}.name == "Size");
}

}  // namespace
}  // namespace tilewyrm
