#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "framework/text/TextId.h"

namespace tilewyrm {

class Node;
struct PlayerData;

/// Small helpers that the whole game leans on: fixed texts, the device clock, time texts, checks and the save files.
class Utility {
public:
    /// The class holds no state, so this is only another way to reach it.
    static Utility Interface() { return {}; }

    /// A text of the `Language` table in the player's language; "" for an id that the table lacks.
    static std::string GetLanguage(double id);
    /// The same in simplified Chinese (0), traditional Chinese (1) or English (anything else).
    static std::string GetLanguage(double id, int currlanague);
    /// A text in the player's language with `number` in place of its "$a".
    static std::string GetLanguageWithNumber(double id, int64_t number);

    /// The device clock in Unix seconds. Game rules go by the record's server clock instead.
    static int32_t GetTime();
    static int64_t GetDateTimeNow();
    /// The distance between two Unix times, in whole units.
    static int GetSubSeconds(double start, double end);
    static int GetSubMinutes(double start, double end);
    static int GetSubHours(double start, double end);
    static int GetSubDays(double start, double end);
    /// As "2027-01-06 12:00:00" in the device's time zone.
    static std::string ConvertLongToDateTime(int64_t timeStamp);

    /// As "1:02:05"; from one day up as "3d5h", or without `showDay` as the time within the day.
    static std::string GetTimeFormat(int64_t second, bool showDay);
    /// As "30mins" or "1hours30mins".
    static std::string GetMinutes(float seconds);

    static bool CheckEmail(const std::string& email);
    /// Whether the name is made of ASCII letters, digits and Chinese characters.
    static bool CheckNickName(std::string_view name);
    /// Every match of a regular expression; nothing when there is none or the text is blank.
    static std::optional<std::vector<std::string>> GetPathPoint(const std::string& value, const std::string& regx);
    static std::string RemoveNumber(std::string key);
    /// The digits of a text, or "0" when it has none.
    static std::string RemoveNotNumber(std::string key);
    /// The digits of a text, or "" when it has none.
    static std::string DigitsOf(std::string text);

    /// 8 to 15 random characters of `str`.
    static std::string CreateRandomCode();
    static int64_t GetSum(const std::vector<int64_t>& lst);
    /// The world position of a node's centre, whatever its pivot.
    static Vec2 Clear_Pivot_Offset(const Node& rec);
    static void CleanChildren(Node& trf);
    static bool IsConnectNetWork();
    /// The whole content of a file; throws when it cannot be read.
    static std::string getImageByte(const std::string& imagePath);

    /// Writes `path` + `txtSuffix`, as `SavaDataByBF` does.
    static bool UniversalSaveDataByBF(const std::string& path, const PlayerData& record,
                                      std::string* failure = nullptr);
    /// Reads `path` + `txtSuffix` and renews the backup from it, or else reads the backup, `path` + `bakSuffix`.
    static std::optional<PlayerData> UniversalLoadDataByBF(const std::string& path);
    /// Writes one file. A failure leaves the old file whole, logs an error, or puts it in `failure` when that is given,
    /// and gives false.
    static bool SavaDataByBF(const std::string& fullPath, const PlayerData& record, std::string* failure = nullptr);
    static std::optional<PlayerData> LoadDataByBF(const std::string& fullPath);
    /// Frees disk space by deleting the data folder's cache folder "adc3".
    static void DeleteAdc3();

    static constexpr char txtSuffix[] = ".txt";
    static constexpr char bakSuffix[] = "bak.txt";
    static constexpr std::string_view str = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
};

}  // namespace tilewyrm
