#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "engine/net/Url.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "server/client/NetworkRecords.h"
#include "server/clock/ServerClock.h"
#include "server/protocol/ErrorCode.h"
#include "server/protocol/PMType.h"
#include "server/protocol/Secrets.h"

namespace tilewyrm::OrbenoFW {

class OrbFW;

/// The game-server client. An operation returns at once and calls back on a later frame, at most once: with true and
/// the reply, or with false and an `error_msg` object. A reply code that it does not know gives no callback at all.
/// Log replies through `MaskedText`. Each group below is defined in the file of its name in `client/`.
class Network {
public:
    using UserData = records::UserData;
    using Order = records::Order;
    using UpdateList = records::UpdateList;
    using DownloadData = records::DownloadData;

    /// May be empty when the outcome is of no interest.
    using Callback = std::function<void(bool ok, const Json& reply)>;

    static Network& instance();

    // Account

    /// True for every reply: its "code" is 1 when logged in and -1 for an unknown account.
    void Login(const std::string& uname, const std::string& pwd, Callback callback);
    /// True for every reply: its "code" is 1 when registered and -2 when the account exists.
    void Register(const std::string& uname, const std::string& pwd, Callback callback);
    void GetServerList(Callback callback);
    /// An empty `scode` means the login state's. Without a server list it fails during the call.
    void Login_Server(std::string scode, Callback callback);
    void SetNickname(const std::string& nickname, Callback callback);
    /// The reply holds the integers "systime", "dend" and "wend" and the flags "isDayReset" and "isWeekReset". Its time
    /// goes to `clock` first, and a reply that the clock refuses is a failure.
    void GetServerTime(Callback callback);

    // CloudSave

    /// Counts the save in `userdata.savever`, then uploads the record with that number.
    template <class T>
    void SaveData(const T& playerdata, Callback callback) {
        SaveRecord([&playerdata] { return ToJson(playerdata); }, std::move(callback));
    }
    /// The same for a record of the client's own state: `makeRecord` runs once the save is counted, so that the
    /// record holds the number that the request sends.
    template <std::invocable MakeRecord>
    void SaveData(const MakeRecord& makeRecord, Callback callback) {
        SaveRecord([&makeRecord] { return ToJson(makeRecord()); }, std::move(callback));
    }

    /// When the server holds no copy, the callback gets true, a null reply and no record.
    template <class T>
    void LoadData(std::function<void(bool ok, const Json& reply, std::optional<T> record)> callback) {
        LoadData<T>([](const Json& stored) { return FromJson<T>(stored); }, std::move(callback));
    }
    /// The same, with the record read by `read`: an Error that it throws makes the load a failure that changes nothing.
    template <class T>
    void LoadData(std::function<T(const Json& stored)> read,
                  std::function<void(bool ok, const Json& reply, std::optional<T> record)> callback) {
        auto record = std::make_shared<std::optional<T>>();
        LoadRecord([record, read = std::move(read)](const Json& stored) { *record = read(stored); },
                   [record, callback](bool ok, const Json& reply) { callback(ok, reply, std::move(*record)); });
    }

    // Boards

    void UploadPM(PMType pmtype, int64_t ceng, int64_t endtime, Callback callback);
    void UploadPM(PMType pmtype, int64_t ceng, int64_t endtime, const std::string& ext1, Callback callback);
    void UploadPM(PMType pmtype, int64_t ceng, int64_t endtime, const std::string& ext1, const std::string& ext2,
                  Callback callback);
    void GetPM(PMType pmtype, const std::string& country, const std::string& continent, Callback callback,
               bool needsum = false, int count = 100, int start = 0);
    void GetPMHist(PMType pmtype, int64_t endtime, const std::string& country, const std::string& continent,
                   Callback callback, int count = 100, int start = 0);
    void GetMatch(PMType pmtype, int ceng, const std::string& country, const std::string& continent, Callback callback,
                  int count = 10);

    // Services

    void NewPayOrder(const Order& order, Callback callback);
    /// Ships a text, its secrets masked, to the server's log.
    void Log(const std::string& log);
    void GetExcel(const std::string& code, Callback callback);
    void GetLevelConfig(Callback callback);
    /// Fills `verlist`. The result is 1 when it lists a version, 0 when not, and -1 on failure.
    void CheckVersion(int level, std::function<void(bool ok, int result)> callback);
    void GetHuodong(int64_t last, Callback callback);
    void GetNotice(int64_t lastid, Callback callback);
    void GetMail(int64_t lastid, Callback callback);
    void LibaoCard(const std::string& card_code, Callback callback);

    // StorePage

    static void JumpToAppStore();
    static void RateToOther(const std::string& appPkg, const std::string& marketPkg);

    // HotUpdate

    /// Resumes from what the file holds. A failure or `Pause` ends it without a further callback.
    void DownloadFile(const std::string& url, const std::filesystem::path& filePath,
                      std::function<void(int64_t now, int64_t total)> callBack);
    void CheckUpdate(const std::string& code, std::function<void(bool ok, std::vector<UpdateList> list)> callback);
    void DownloadUpdate(const std::vector<UpdateList>& list, const std::function<void(const DownloadData&)>& callback,
                        int index = 0);

    // Signatures and Transport

    /// `isFinal` is false only for a failed transfer, which is worth sending again.
    using AttemptCallback = std::function<void(bool ok, const Json& reply, bool isFinal)>;
    /// The text is the response's body, or what went wrong.
    using TextCallback = std::function<void(bool ok, const std::string& text)>;

    static std::string md5(std::string_view str);
    /// A `Form` keeps itself sorted; this makes one from parameters in any order.
    static Form DictionarySort(const std::vector<std::pair<std::string, std::string>>& dic);
    /// The signed query, starting with '&'. The keys in `filter` are signed but left out.
    static std::string Form_to_Http(const Form& form, const std::vector<std::string>& filter = {});
    /// The object in a reply text, if its digest is right for a request of this `time`.
    static std::optional<Json> Http_to_JObject(std::string_view result, int64_t time, bool needUrlDecode);
    static Json error_msg(int code);
    static int64_t GetCurTime();
    static int64_t GetCacheTime(const std::string& cachekey);
    static int Timeout();

    /// With up to `retry` re-sends; with a `cachekey`, the last good reply stands in for a bad one.
    void Post(const std::string& url, int64_t time, int retry, const Form& form, Callback callback);
    void Post(const std::string& url, int64_t time, int retry, const Form& form, const std::string& cachekey,
              Callback callback);
    /// One attempt: verified, cached, or raw.
    void Post(const std::string& url, int64_t time, const Form& form, AttemptCallback callback);
    void Post(const std::string& url, const Form& form, const std::string& cachekey, AttemptCallback callback);
    void Post(const std::string& url, const Form& form, TextCallback callback);
    static Routine CorPost(std::string url, Form form, TextCallback callback);

    static void onAfterSceneLoad() { GetOrbFW(); }
    /// The host that runs every request, made on first use.
    static OrbFW& GetOrbFW();
    static OrbFW& FW() { return GetOrbFW(); }

    /// While set, every download stops at its next step.
    bool Pause = false;
    std::string token;
    UserData userdata;
    /// An array, or null before the first list.
    Json server_list;
    /// The server's time in this run, which every timer of the game goes by.
    ServerClock clock;
    /// The clock's whole seconds; 0 until the server has told its time.
    int64_t cursertime() const { return clock.Seconds(); }
    /// The ends of the server's current and previous day and week, in Unix seconds. They only move on.
    int64_t day_end = 0;
    int64_t day_end_last = 0;
    int64_t week_end = 0;
    int64_t week_end_last = 0;
    Json verlist = Json::array();

private:
    /// Stamps and signs the parameters, and gives the request's time and URL.
    static std::pair<int64_t, std::string> Sign(const std::string& page, Form parameters,
                                                const std::vector<std::string>& filter = {});
    void Send(const std::string& page, Form parameters, int retry, Callback callback);
    std::string GamePage(const char* path) const;
    void StoreAccount(const Json& reply, const std::string& uname, const std::string& pwd, std::string sid,
                      std::string scode);
    void ChooseServer(const std::string& scode);
    Form BoardParameters(PMType pmtype, const std::string& country, const std::string& continent, Form own) const;
    void SaveRecord(const std::function<Json()>& makeRecord, Callback callback);
    /// `read` throws an Error when the stored record is not of the caller's type.
    void LoadRecord(std::function<void(const Json& stored)> read, Callback callback);

    Ref<OrbFW> _orbfw;
};

}  // namespace tilewyrm::OrbenoFW
