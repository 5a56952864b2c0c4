/*
 * Covers a player's save from its bytes to its files. A record becomes a CBOR document with a type
 * and its fields, followed by a checksum, and decoding gives nothing unless both the checksum and
 * the shape hold. The format tests work on bytes alone; those on the fixture write real files and
 * load them through the shared Player() record. Loading tries Data.txt, then Databak.txt, and only
 * when neither can be read does a new player's record take their place.
 */
#include "framework/record/SaveFile.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/core/Cbor.h"
#include "engine/core/Files.h"
#include "engine/core/Record.h"
#include "framework/record/DataManager.h"
#include "framework/util/Utility.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

// The values are picked to break narrow types: a name outside ASCII, more coins than 32 bits hold,
// and an end time that a float would round.
const PlayerData kVeteran{.name = "龙Alice", .coin = 5'000'000'000, .endfreeTime = 1'800'000'001, .curLevel = 77};

/// A save with a right checksum around any content.
std::string Sealed(const Json& save) {
    std::string bytes = ToCbor(save);
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    // The checksum goes last, highest byte first: 0x12345678 is appended as 12 34 56 78. The cast
    // keeps only the lowest eight bits of each shifted value.
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(crc >> shift);
    return bytes;
}

TEST(SaveFormat, AnyCutOrFlippedBitIsNoticed) {
    const std::string save = EncodeSave(kVeteran);
    ASSERT_EQ(DecodeSave(save), kVeteran);
    // Each length short of the whole is tried, from the empty file at 0 to one that lacks just its
    // last byte. The checksum's own four bytes are cut and damaged as well.
    for (size_t i = 0; i < save.size(); ++i) {
        EXPECT_FALSE(DecodeSave(save.substr(0, i))) << i;
        std::string damaged = save;
        // One bit is flipped in each byte, and which one moves along with the index: byte 10 has
        // bit 2 flipped. A CRC-32 notices any single flipped bit.
        damaged[i] ^= static_cast<char>(1 << i % 8);
        EXPECT_FALSE(DecodeSave(damaged)) << i;
    }
}

// The checksum is right in each of these, so only the check of the content can refuse them.
TEST(SaveFormat, AnIntactFileOfAnotherShapeIsRefused) {
    const Json sound{{"type", "PlayerData"}, {"fields", ToJson(kVeteran)}};
    // Proves that Sealed writes the same bytes as the game. Without this, the refusals below could
    // come from a mistake in the helper instead of the change.
    ASSERT_EQ(Sealed(sound), EncodeSave(kVeteran));
    for (const char* change : {R"({"type": "NetWorkPlayData"})", R"({"fields": null})", R"({"fields": {"coin": null}})",
                               R"({"fields": {"icon": "one"}})", R"({"fields": {"AttributesNums": [1, 2, 3, 4]}})",
                               R"({"fields": {"AttributesNums": [1, 2, 3, 4, 5, 6]}})", "[]"}) {
        Json changed = sound;
        // In a merge patch, null removes a key, an array replaces the old one whole, and a patch
        // that is no object, such as [], replaces the entire document. So the third change is a
        // save without coin, and the fifth and sixth have one number too few and one too many.
        changed.merge_patch(Json::parse(change));
        EXPECT_FALSE(DecodeSave(Sealed(changed))) << change;
    }
}

// Fields that some saves lack must fall back to their defaults, unlike coin above, whose absence
// refuses the save. Fields that the game does not know are passed over.
TEST(SaveFormat, SavesOfAnEarlierOrALaterGameAreRead) {
    PlayerData paid = kVeteran;
    paid.rankRewardPaidWeek = 1'799'625'600;
    paid.keptGrants = {{.id = "pay:638", .reward = {.coins = 180, .undoProps = 2}},
                       {.id = "week:1799625600",
                        .reward = {.coins = 1000, .unlimitedHours = 6},
                        .unlimitedEnd = kVeteran.endfreeTime}};
    // The first id has no kept grant beside it, so the list of ids must be stored for itself and
    // cannot be rebuilt from the grants.
    paid.heldGrantIds = {"pay:637", "pay:638", "week:1799625600"};
    ASSERT_EQ(DecodeSave(EncodeSave(paid)), paid);
    const Json sound{{"type", "PlayerData"}, {"fields", ToJson(paid)}};
    const struct {
        const char* change;
        int64_t paidWeek;
        bool keptGrants;
    } cases[] = {
        {R"({"fields": {"rankRewardPaidWeek": null}})", 0, true},
        {R"({"fields": {"keptGrants": null, "heldGrantIds": null}})", paid.rankRewardPaidWeek, false},
        {R"({"fields": {"aFieldOfALaterGame": [1, "two"]}})", paid.rankRewardPaidWeek, true},
    };
    for (const auto& [change, paidWeek, keptGrants] : cases) {
        Json changed = sound;
        changed.merge_patch(Json::parse(change));
        // The expectation starts from the full record, so a missing field may cost its own value
        // and nothing else.
        PlayerData expected = paid;
        expected.rankRewardPaidWeek = paidWeek;
        if (!keptGrants) {
            expected.keptGrants.clear();
            expected.heldGrantIds.clear();
        }
        EXPECT_EQ(DecodeSave(Sealed(changed)), expected) << change;
    }

    // Kept grants that do not yet keep their unlimited lives' end, which then end with the record's.
    Json earlier = sound;
    for (Json& grant : earlier["fields"]["keptGrants"]) grant.erase("unlimitedEnd");
    // The weekly grant gets its end back because it was set to the record's own endfreeTime above.
    // The paid one gives no unlimited hours and must keep the default end, not take the record's.
    EXPECT_EQ(DecodeSave(Sealed(earlier)), paid);
}

/// A save as the game wrote it before kept grants kept the end of their unlimited lives: 100 coins at level 8, six
/// hours of unlimited lives up to 1767600000, and a weekly prize kept that gave them.
constexpr char kSaveOfAnEarlierGame[] =
    "a264747970656a506c6179657244617461666669656c6473b82b63756964606469636f6e01646e616d656064636f696e1864687068797369"
    "63616c05686672656554696d65fa46a8c0006b656e646672656554696d65fa4ed2b6df67726174696f6e731467706b53636f726500686375"
    "724c6576656c086b6375724c616e677561676502716c6f6f6b416473546f506879736963616c056d52656d61696e696e6754696d65fa0000"
    "000070656e6452656d61696e696e6754696d65fa000000006b636f6d626174506f7765720067504b436f756e74056d504b41647343757272"
    "44617973006d504b436f756e74416473416464056d504b436f756e744275794164640a6e417474726962757465734e756d738503010a0101"
    "6d6261636b50726f70436f756e74016e726566736850726f70436f756e74016d7469707350726f70436f756e74016c6c696d69744261636b"
    "416473036d6c696d69745265667368416473036c6c696d69745469707341647303726461696c7946726565436f696e54696d657303756461"
    "696c7946726565526174696f6e7354696d657303656973566970f4656d75736963f565617564696ff56a69735669627261746f72f56d6973"
    "4170705265766965776564f46c52656d626572437572446179006c52656d6265724375724d696c006a72656d6265725765656b006d697346"
    "696e6973684775696465f56946656564436f756e74006b626174746c65436f756e74006e53656e6453636f7265436f756e74007272616e6b"
    "526577617264506169645765656b006a6b6570744772616e747381a26269646f7765656b3a3137363732323536303066726577617264a765"
    "636f696e731903e867726174696f6e73006e756e6c696d69746564486f757273fa40c0000069756e646f50726f70730c6968696e7450726f"
    "70730c6c73687566666c6550726f70730c6a72656d6f766573416473f46c68656c644772616e74496473816f7765656b3a31373637323235"
    "3630304cb81e8b";

// Takes two digits for each byte, so "a264" gives two bytes. A single digit left at the end is
// dropped, and std::stoi throws if a pair does not start with a hex digit.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

TEST(SaveFormat, ASaveOfAnEarlierGameWithAKeptGrantLoadsWhole) {
    // Fixed bytes are read here, not ones encoded by the test. A field renamed in both the reader
    // and the writer would pass every round trip, but not this.
    const std::optional<PlayerData> record = DecodeSave(FromHex(kSaveOfAnEarlierGame));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->coin, 100);
    EXPECT_EQ(record->curLevel, 8);
    EXPECT_EQ(record->endfreeTime, 1'767'600'000);
    EXPECT_EQ(record->heldGrantIds, std::vector<std::string>{"week:1767225600"});
    const std::vector<KeptGrant> kept = {
        {.id = "week:1767225600",
         .reward = {.coins = 1000, .unlimitedHours = 6, .undoProps = 12, .hintProps = 12, .shuffleProps = 12},
         .unlimitedEnd = 1'767'600'000}};
    // The bytes hold no end for the grant's six hours, so it takes the record's, 1767600000.
    EXPECT_EQ(record->keptGrants, kept);
}

class SaveFileTest : public EngineTest {
protected:
    // Empty when the file does not exist, so a test can tell a missing file from an empty one.
    std::optional<std::string> Content(const char* file) const { return ReadFile(data.Path() / file); }
};

TEST_F(SaveFileTest, TheBackupIsTheLastSaveThatWasRead) {
    // Nothing is there to load, so the answer is false, yet a new player's save is written at
    // once.
    EXPECT_FALSE(LoadOrCreateSave());
    EXPECT_EQ(Content("Data.txt"), EncodeSave({}));
    Player() = kVeteran;
    SaveLocally();
    // Saving leaves the backup alone. It is made only by a load that could read the main file, so
    // a bad save cannot replace a good backup before it has been read.
    EXPECT_FALSE(Content("Databak.txt"));

    Restart();
    EXPECT_TRUE(LoadOrCreateSave());
    EXPECT_EQ(Player(), kVeteran);
    EXPECT_EQ(Content("Databak.txt"), Content("Data.txt"));
}

TEST_F(SaveFileTest, ACutSaveFallsBackToTheBackupAndNeitherIsRewritten) {
    const std::string cut = EncodeSave({}).substr(0, 100);
    data.Write("Data.txt", cut);
    data.Write("Databak.txt", EncodeSave(kVeteran));
    EXPECT_TRUE(LoadOrCreateSave());
    EXPECT_EQ(Player(), kVeteran);
    // Loading from the backup writes nothing. Copying the cut file over the backup here would
    // destroy the only readable record.
    EXPECT_EQ(Content("Data.txt"), cut);
    EXPECT_EQ(Content("Databak.txt"), EncodeSave(kVeteran));
}

TEST_F(SaveFileTest, UnreadableSavesAreSetAsideBeforeANewRecordTakesTheirPlace) {
    // Two rounds, because the second must not overwrite what the first set aside. The new save
    // made in the first round has not been loaded, so there is no backup yet for the second to
    // fall back on.
    for (const char* damage : {"first", "second"}) {
        data.Write("Data.txt", damage);
        EXPECT_FALSE(LoadOrCreateSave());
    }
    EXPECT_EQ(Content("Data.txt"), EncodeSave({}));
    EXPECT_EQ(Content("Data.txt.damaged"), "first");
    EXPECT_EQ(Content("Data.txt.damaged2"), "second");
}

// A damaged file system may report any size. Neither file may make the load throw, and a record that can be read is
// never replaced by a new player's.
TEST_F(SaveFileTest, AFileTooLargeForASaveIsDamagedAndTheOtherIsRead) {
    // Growing an empty file sets its size to 2^40 bytes, one tebibyte, without writing them; a
    // file system with sparse files needs almost no space for it. Reading it whole into memory is
    // what the load must avoid.
    const auto huge = [this](const char* file) {
        data.Write(file, "");
        std::filesystem::resize_file(data.Path() / file, uintmax_t{1} << 40);
    };
    const struct {
        bool hugeMain, hugeBackup, found;
    } cases[] = {{true, false, true}, {false, true, true}, {true, true, false}};
    for (const auto& [hugeMain, hugeBackup, found] : cases) {
        SCOPED_TRACE(fmt::format("main {}, backup {}", hugeMain ? "huge" : "sound", hugeBackup ? "huge" : "sound"));
        // Clears what the case before left, including files set aside, which would otherwise
        // satisfy the checks at the end.
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove(entry);
        if (hugeMain) huge("Data.txt");
        if (!hugeMain) data.Write("Data.txt", EncodeSave(kVeteran));
        if (hugeBackup) huge("Databak.txt");
        if (!hugeBackup) data.Write("Databak.txt", EncodeSave(kVeteran));
        // Without this, the record from the case before could pass for one that was loaded.
        Player() = {};

        bool loaded = false;
        ASSERT_NO_THROW(loaded = LoadOrCreateSave());
        EXPECT_EQ(loaded, found);
        EXPECT_EQ(Player(), found ? kVeteran : PlayerData{});
        // The save must also be able to replace a huge main file. The next start then finds a
        // readable record in all three cases, in the last one the new player's.
        SaveLocally();
        Restart();
        Player() = {};
        EXPECT_EQ(LoadOrCreateSave(), true);
        EXPECT_EQ(Player(), found ? kVeteran : PlayerData{}) << "at the next start";
        if (!found) {
            EXPECT_TRUE(exists(data.Path() / "Data.txt.damaged"));
            EXPECT_TRUE(exists(data.Path() / "Databak.txt.damaged")) << "kept for a rescue by hand";
        }
    }
}

TEST_F(SaveFileTest, AFailedSaveFreesTheCacheAndLeavesTheOldFileWhole) {
    data.Write("Data.txt", EncodeSave(kVeteran));
    data.Write("adc3/deep/cached", "x");
    // Puts a directory where the temporary file should go, so that writing fails however much
    // space is free.
    data.Write("Data.txt.tmp/in the way", "x");
    SaveLocally();
    // The new content never reaches Data.txt itself, so a failed write cannot harm the save that
    // is there.
    EXPECT_EQ(Content("Data.txt"), EncodeSave(kVeteran));
    EXPECT_FALSE(exists(data.Path() / "adc3"));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Data.txt")));
}

TEST_F(SaveFileTest, TheSecondAttemptWritesOnceTheCacheIsGone) {
    // The directory stands at the very path to be written, so the first attempt must fail.
    // Clearing the cache removes it, and only an attempt made after that can succeed.
    data.Write("adc3/in the way", "x");
    EXPECT_TRUE(Utility::SavaDataByBF(data.Path() / "adc3", kVeteran));
    EXPECT_EQ(Content("adc3"), EncodeSave(kVeteran));
}

}  // namespace
}  // namespace tilewyrm
