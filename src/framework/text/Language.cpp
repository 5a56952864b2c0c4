/*
 * Builds the table of fixed texts that the screens look up by id. The Chinese and English texts
 * come from kWords, the other twelve languages from FurtherTranslations, and Rows joins them in
 * three passes whose order matters: base rows first, then the further cells, then the language
 * names, which overwrite some of those cells. Language::list keeps the result for the rest of the
 * run and finds rows by id, whereas Rows itself finds them by position, so the ids in kWords must
 * match their places.
 */
#include "framework/text/Language.h"

#include "framework/text/LanguageType.h"
#include "framework/text/TextId.h"
#include "framework/text/Translations.h"

namespace tilewyrm {
namespace {

// One source row, with members in the order in which Rows unpacks them. Plain pointers to literals
// let the whole list be a compile-time constant; the strings are made when the table is built.
struct Words {
    int id;
    const char* simplified;
    const char* traditional;
    const char* english;
};

// Ids run from 1 without a gap and in order, because Rows takes the row of an id from index id -
// 1. Add new texts at the end: a row put in or taken out midway would send later translations to
// the wrong rows. Equal texts under different ids are fine, as with 94 and 120, since lookup goes
// by id. Rows 9 to 23 name the languages in DomainAbbreviation order, each in its own language in
// the english column. Rows 38 and 136 carry the marker $a in all three texts, and a changed
// wording has to keep it.
constexpr Words kWords[] = {
    {1, "装扮", "裝扮", "Dressing"},
    {2, "商城", "商城", "Mall"},
    {3, "主页", "主頁", "Home"},
    {4, "图集", "圖集", "Collection"},
    {5, "对战", "對戰", "PK"},
    {6, "设置", "設定", "Setting"},
    {7, "语言", "語言", "Language"},
    {8, "音乐", "音樂", "Music"},
    {9, "简体中文", "簡體中文", "简体中文"},
    {10, "繁体中文", "繁體中文", "繁体中文"},
    {11, "English", "English", "English"},
    {12, "Tiếng Việt", "Tiếng Việt", "Tiếng Việt"},
    {13, "Indonesia", "Indonesia", "Indonesia"},
    {14, "ไทย", "ไทย", "ไทย"},
    {15, "italiano", "italiano", "italiano"},
    {16, "русский", "русский", "русский"},
    {17, "Deutsch", "Deutsch", "Deutsch"},
    {18, "Español", "Español", "Español"},
    {19, "português", "português", "português"},
    {20, "français", "français", "français"},
    {21, "日本語", "日本語", "日本語"},
    {22, "한국인", "한국인", "한국인"},
    {23, "Türk", "Türk", "Türk"},
    {24, "你的名字：", "你的名字：", "Your Name:"},
    {25, "头像：", "頭像：", "Profile:"},
    {26, "确定", "確定", "OK"},
    {27, "购买礼包，获得更多金币！", "購買禮包，獲得更多金幣！", "Buy packs and get more coins!"},
    {28, "你可以获得：", "你可以獲得：", "You can get:"},
    {29, "转盘", "轉盤", "Spin"},
    {30, "许愿", "許願", "Wishing"},
    {31, "下一点体力：", "下一點體力：", "Next life in:"},
    {32, "全部恢复", "全部恢復", "Refill all"},
    {33, "需要更多体力？", "需要更多體力？", "More lives?"},
    {34, "购买成功！", "購買成功！", "Purchase succeeded!"},
    {35, "购买失败！", "購買失敗！", "Purchase failed!"},
    {36, "体力已满，无需购买！", "體力已滿，無需購買！", "Full lives, no need to buy!"},
    {37, "闯关即可获得！", "闖關即可獲得！", "Earn by playing levels!"},
    {38, "第$a关", "第$a關", "Level $a"},
    {39, "我的设计", "我的設計", "My design"},
    {40, "选择一个位置保存你的装扮！", "選擇一個欄位儲存你的裝扮！", "Choose a slot to save your dresses!"},
    {41, "主页展示", "主頁展示", "Home display"},
    {42, "保存", "儲存", "Save"},
    {43, "恭喜获得", "恭喜獲得", "Congratulations"},
    {44, "点击关闭", "點擊關閉", "Tap to close"},
    {45, "跳过", "跳過", "Skip"},
    {46, "确定吗？", "確定嗎？", "Are you sure?"},
    {47, "你将失去1点体力！", "你將失去1點體力！", "You'll lose 1 life!"},
    {48, "重新开始", "重新開始", "Restart"},
    {49, "继续游戏", "繼續遊戲", "Play On"},
    {50, "下一关", "下一關", "Next"},
    {51, "限时特卖", "限時特賣", "Flash sale"},
    {52, "匹配中", "配對中", "Matching"},
    {53, "完成", "完成", "Complete"},
    {54, "VS", "VS", "VS"},
    {55, "开始", "開始", "Start"},
    {56, "获胜者", "獲勝者", "Winner"},
    {57, "成功", "成功", "Victory"},
    {58, "失败", "失敗", "Failed"},
    {59, "再来一次", "再來一次", "Retry"},
    {60, "重置：", "重置：", "Reset :"},
    {61, "当前关卡：", "目前關卡：", "Current level:"},
    {62, "精选", "精選", "Featured"},
    {63, "新手特惠", "新手特惠", "Newbie Bargains"},
    {64, "限购一次", "限購一次", "Purchase limited once"},
    {65, "常规礼包", "一般禮包", "Standard Packs"},
    {66, "每日精选", "每日精選", "Daily Picks"},
    {67, "金币", "金幣", "Coins"},
    {68, "双倍", "雙倍", "Double"},
    {69, "抽奖", "抽獎", "Draw"},
    {70, "介绍", "介紹", "Introduction"},
    {71, "签到", "簽到", "Sign in"},
    {72, "创建", "建立", "Create"},
    {73, "太棒了", "太棒了", "WONDERFUL"},
    {74, "广告尚未加载完成，请稍后再试", "廣告尚未載入完成，請稍後再試",
     "The advertisement has not been loaded yet. Please try again later"},
    {75, "金币不足", "金幣不足", "Lack of gold coins"},
    {76, "奖励", "獎勵", "REWARD"},
    {77, "放弃", "放棄", "Give Up"},
    {78, "退出", "退出", "QUIT"},
    {79, "小兔子", "小兔子", "Bunny"},
    {80, "点击继续", "點擊繼續", "Tap to continue"},
    {81, "放弃", "放棄", "give up"},
    {82, "新手", "新手", "Newbie"},
    {83, "匹配失败", "配對失敗", "Matching failed"},
    {84, "连接已断开，请重试。", "連線已中斷，請重試。", "Disconneted, please retry."},
    {85, "恢复购买", "恢復購買", "Restore"},
    {86, "已恢复", "已恢復", "Restored"},
    {87, "没有记录", "沒有紀錄", "No Record"},
    {88, "提示", "提示", "Notice"},
    {89, "获取更多服装币。", "取得更多服裝幣。", "Get more clothing coins."},
    {90, "闯关", "闖關", "Level"},
    {91, "给我们评分", "給我們評分", "Rate us"},
    {92, "你喜欢这款游戏吗？", "你喜歡這款遊戲嗎？", "Do you like this game?"},
    {93, "反馈", "反饋", "Feedback"},
    {94, "提交", "提交", "Submit"},
    {95, "收集", "收集", "Collection"},
    {96, "免费", "免費", "Free"},
    {97, "连接断开", "連線中斷", "Disconneted"},
    {98, "哎呀，网络连接断开了", "哎呀，網路連線中斷了", "Oops,lost the connection"},
    {99, "重试", "重試", "Retry"},
    {100, "购买", "購買", "Purchase"},
    {101, "请更新到最新版本以查看新外观", "請更新至最新版本以查看新外觀",
     "Please update the last version to check the new apperance"},
    {102, "请更新到最新版本以领取奖励", "請更新至最新版本以領取獎勵",
     "Please update to the last version to claim rewards"},
    {103, "邮件", "郵件", "Mail"},
    {104, "邮箱是空的。", "信箱是空的。", "The mailbox is empty."},
    {105, "领取", "領取", "Claim"},
    {106, "龙宝", "龍寶", "DRAGON"},
    {107, "商店", "商店", "SHOP"},
    {108, "排行", "排行", "RANK"},
    {109, "排名", "排名", "Ranking"},
    {110, "玩家", "玩家", "Player"},
    {111, "积分", "積分", "Integral"},
    {112, "奖励", "獎勵", "Award"},
    {113, "关卡", "關卡", "Level"},
    {114, "战斗", "戰鬥", "Battle"},
    {115, "喂养", "餵養", "Feed"},
    {116, "回合", "回合", "Round"},
    {117, "胜利", "勝利", "Victory"},
    {118, "不了，谢谢", "不了，謝謝", "No,thanks"},
    {119, "反馈", "回饋", "Feedback"},
    {120, "提交", "提交", "Submit"},
    {121, "上周奖励", "上週獎勵", "last week reward"},
    {122, "确定要参加战斗吗？", "確定要參加戰鬥嗎？", "Are you sure to join the battle?"},
    {123, "剩余", "剩餘", "Remain"},
    {124, "更多战斗次数", "更多戰鬥次數", "More Battles"},
    {125, "没有空位了", "沒有空位了", "out of space"},
    {126, "继续", "繼續", "Continue"},
    {127, "移除插屏广告", "移除插頁廣告", "Remove Interstitial Ads"},
    {128, "新手礼包", "新手禮包", "Newbie Pack"},
    {129, "每日宝藏", "每日寶藏", "Dailly Treasure"},
    {130, "金币", "金幣", "Gold"},
    {131, "通关即可获得饲料", "通關即可獲得飼料", "Win levels to earn fodder"},
    {132, "次数不足", "次數不足", "Insufficient times"},
    {133, "是", "是", "Yes"},
    {134, "否", "否", "No"},
    {135, "竞技场", "競技場", "Arena"},
    {136, "第$a关解锁", "第$a關解鎖", "Unlock at Lv.$a"},
    {137, "体力已满", "體力已滿", "Maximum Energy"},
    {138, "设备空间不足，进度暂时无法保存", "裝置空間不足，進度暫時無法儲存",
     "Progress cannot be saved until the device has room"},
    {139, "进度已保存", "進度已儲存", "Progress is saved again"},
};

// The columns after EN, in the order of Translation::texts: entry 0 is VN and entry 11 is TR. The
// two lists are matched by position alone, so swapping two entries here would swap two languages
// without any error.
constexpr std::array kFurtherColumns{&Class_Language::VN, &Class_Language::ID, &Class_Language::TH,
                                     &Class_Language::IT, &Class_Language::RU, &Class_Language::DE,
                                     &Class_Language::ES, &Class_Language::PT, &Class_Language::FR,
                                     &Class_Language::JP, &Class_Language::KR, &Class_Language::TR};

// Makes the complete rows by value, so that the table can take them over by move. Cells that
// neither source fills stay empty strings.
std::vector<Class_Language> Rows() {
    std::vector<Class_Language> rows;
    for (const auto& [id, simplified, traditional, english] : kWords) {
        // The braces fill id, CN, TW and EN by position. The cast is needed because they refuse an
        // implicit int to double, and whole numbers this small are exact as doubles, so lookup by
        // equality works.
        rows.push_back({static_cast<double>(id), simplified, traditional, english});
    }
    // Entries may come in any order and may leave out ids, since each one finds its own row. If an
    // id came twice, the later entry would win.
    for (const auto& [id, texts] : FurtherTranslations()) {
        // Id 139 lands at index 138, the last row; an id of 0 or one past the end makes at()
        // throw. Each entry must supply all twelve texts, because a shorter initializer leaves
        // null pointers, which a std::string must not be assigned from.
        for (size_t i = 0; i < texts.size(); ++i) rows.at(id - 1).*kFurtherColumns[i] = texts[i];
    }
    // A language goes by its own name everywhere.
    for (int language = 0; language < kLanguageCount; ++language) {
        // Language 3 is VN and takes the fourth name row, id 12 at index 11, "Tiếng Việt".
        Class_Language& row = rows.at(TextId::kFirstLanguageName + language - 1);
        // This has to follow the translations pass, as it replaces whatever that put into these
        // cells. CN and TW are left alone and keep their own wording, such as "簡體中文" in row 9.
        for (const auto column : kFurtherColumns) row.*column = row.EN;
    }
    return rows;
}

}  // namespace

// The first call builds the table and later calls return the same one, so references and pointers
// to its rows stay valid until the program ends. A repeated id makes the constructor throw; the
// static then counts as not built, and the next call tries again.
const GeneratedTable<Class_Language>& Language::list() {
    // The member pointer tells the table which field is the key. C++ runs this initialization once
    // even if several threads arrive together.
    static const GeneratedTable<Class_Language> table(Rows(), &Class_Language::id);
    return table;
}

}  // namespace tilewyrm
