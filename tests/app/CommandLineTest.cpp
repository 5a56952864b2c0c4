/*
 * Runs the built programs through a shell in a temporary folder and compares exit status and
 * output. One test feeds wrong command lines, the other a script in which most lines fail.
 */
#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace tilewyrm {
namespace {

using testing::HasSubstr;

TEST(CommandLine, AMistakeGetsOneClearMessage) {
    const TempFolder data;
    // A plain file, so that "file/below" cannot be made into a folder.
    data.Write("file", "");
    // The trailing comma makes this invalid JSON, and the message has to name the file.
    data.Write("typo/settings/keys.json", "{\"timeOffset\": 1,}");
    const std::pair<std::string, std::string> mistakes[] = {
        {"tilewyrm --colour", "--colour"},
        {"tilewyrm --seed 3", "--seed"},
        {"tilewyrm --size huge", "--size"},
        {"tilewyrm --server nowhere", "--server"},
        {"tilewyrm --data file/below", "file/below"},
        {"tilewyrm --data /proc", "cannot write to the folder /proc"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER tilewyrm --data d", "no display"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR SDL_VIDEODRIVER= timeout 60 tilewyrm --data d",
         "no display"},
        {"tilewyrm-drive --data d --scene Nowhere", "Scenes/Nowhere.json"},
        {"tilewyrm-drive --data typo", "typo/settings/keys.json"},
    };
    for (const auto& [command, named] : mistakes) {
        // The change of folder puts relative paths such as "d" inside the temporary folder. Errors
        // are joined to the output to be searched.
        const auto result = RunShell(fmt::format("cd '{}' && {} 2>&1 </dev/null", data.Path().string(), command));
        EXPECT_GT(result.status, 0) << command;
        // A shell reports death by a signal as 128 plus its number, for example 139 for signal 11,
        // so this tells a reported mistake from a crash.
        EXPECT_LT(result.status, 128) << command;
        EXPECT_THAT(result.output, HasSubstr(named));
    }
}

TEST(CommandLine, TheDriverAnswersEveryLineAndGoesOnAfterAFailure) {
    const TempFolder data;
    data.Write("script",
               "dance\nwait\nwait soon\ntap UIMain/nothing\ntap UIMain/Top/btnCoin\nset coin \"[1]\"\n"
               "set name \"Sir Wyrm\"\nopen UIGameSetting\nnode UIGameSetting/bg/txtName\n");
    // The log goes to a file of its own, which leaves just the answers to compare: nine for nine
    // lines.
    const auto result = RunShell(fmt::format("cd '{}' && tilewyrm-drive --data . <script 2>log", data.Path().string()));
    // Six of the commands fail, yet the driver itself ends with success. The last answer reads
    // back the name set two commands earlier.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, R"({"ok":false,"error":"unknown command \"dance\""}
{"ok":false,"error":"usage: wait SECONDS"}
{"ok":false,"error":"\"soon\" is no number from 0 to 2678400"}
{"ok":false,"error":"there is no UIMain/nothing"}
{"ok":false,"error":"MainCanvas/UIMain/Top/btnCoin is hidden"}
{"ok":false,"error":"coin: expected a whole number"}
{"ok":true}
{"ok":true}
{"ok":true,"shown":true,"text":"Sir Wyrm","interactable":false,"children":[]}
)");
}

}  // namespace
}  // namespace tilewyrm
