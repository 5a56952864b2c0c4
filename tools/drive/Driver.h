#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/core/JsonFwd.h"
#include "engine/scene/Node.h"
#include "engine/window/Offscreen.h"

namespace tilewyrm {

/// Plays the real game without a window, one command at a time; docs/DRIVER.md lists the commands.
class Driver {
public:
    using Arguments = std::vector<std::string>;
    /// Adds its results to the answer, and throws when it fails.
    using Command = std::function<void(const Arguments& arguments, Json& answer)>;

    explicit Driver(const GameOptions& options);
    /// An orderly quit.
    ~Driver();

    /// Runs one line, and answers {"ok":true,...} or {"ok":false,"error":"..."}.
    Json Run(std::string_view line);

    /// `usage` is the command's name followed by a word for each argument.
    void AddCommand(const std::string& usage, Command command);

    // What commands are made of.

    void RunFrames(int64_t count);
    /// The node at a screen's name and a path below it; of several screens of that name, the topmost that is shown.
    Node& Resolve(std::string_view path) const;
    /// Scrolls a node into view, and tells whether a press on its centre would reach it.
    bool Reach(Node& node);
    /// Scrolls a node into view and presses on its centre; throws, pressing nothing, if the press would not reach it.
    void Press(Node& node);
    void PressAt(Vec2 world);
    void Release();
    void Tap(Node& node);

    Game& GetGame() { return game; }
    Offscreen& Picture() { return picture; }

private:
    struct Entry {
        std::string usage;
        Command command;
    };

    Game game;
    Offscreen picture;
    std::map<std::string, Entry> commands;
};

/// Splits a line at blanks. Double quotes keep blanks in an argument, and within them a backslash escapes.
Driver::Arguments SplitArguments(std::string_view line);

/// The commands that any scene understands.
void AddStageCommands(Driver& driver);
/// The commands that know the player's record, the panels and the SDK.
void AddGameCommands(Driver& driver);
/// The commands that see and tap the tiles of a level.
void AddLevelCommands(Driver& driver);

}  // namespace tilewyrm
