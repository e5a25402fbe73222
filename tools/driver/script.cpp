/*
 * Turns lines of text into calls on a Player and answers them with JSON. Each step() takes the
 * next line that holds a command, looks its name up in the Commands table and lets the reader
 * found there take the arguments off the line. The reader returns a closure, which runs against
 * the player once the whole line has been parsed. A Stuck thrown while parsing or playing becomes
 * an answer with ok false and sets the failed flag; step() itself does not stop for it.
 */
#include "tools/driver/script.h"

#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "tools/driver/command_line.h"
#include "ui/layer_manage.h"

namespace bxxl::driver {
namespace {

using Json = nlohmann::ordered_json;

constexpr float LongestRun = 24 * 60 * 60;  // seconds

// A command is read to its end before anything is played, so a bad line has no effect.
using Play = std::function<void(Player&, Json& answer)>;

Play readTap(CommandLine& line) {
    if (line.atText()) return [target = line.text()](Player& player, Json&) { player.tap(target); };
    return [point = line.point()](Player& player, Json&) { player.tap(point); };
}

Play readDrag(CommandLine& line) {
    // Both calls advance the same line, so the start has to be taken off before the capture list
    // reads the end.
    const engine::Point from = line.point();
    return [from, to = line.point()](Player& player, Json&) { player.drag(from, to); };
}

Play readType(CommandLine& line) {
    return [text = line.text()](Player& player, Json&) { player.type(text); };
}

Play readBack(CommandLine&) {
    return [](Player& player, Json&) { player.back(); };
}

Play readWait(CommandLine& line) {
    if (line.atText()) return [target = line.text()](Player& player, Json&) { player.waitFor(target); };
    // The one bare word accepted here is screen. Any other unquoted target is refused, and read()
    // adds the usage to the message.
    if (line.word() != "screen") throw std::invalid_argument("a target needs double quotes");
    return [id = line.integer()](Player& player, Json&) {
        player.waitUntil([id] { return screens().layerID() == id; }, fmt::format("screen {}", id));
    };
}

Play readRun(CommandLine& line) {
    const float seconds = line.number();
    // Both ends are allowed: 0 and 86400 pass, -1 and 86401 do not.
    if (seconds < 0 || seconds > LongestRun)
        throw std::invalid_argument(fmt::format("the range is 0 to {}", LongestRun));
    return [seconds](Player& player, Json&) { player.run(seconds); };
}

Json describe(const Sight& sight) {
    const bool text = sight.kind == Sight::Kind::Text;
    Json node = {
        {"kind", text ? "text" : "picture"},
        {"name", sight.name},
        {"x", sight.at.x},
        {"y", sight.at.y},
        {"anchor", {sight.anchor.x, sight.anchor.y}},
        {"width", sight.size.width},
        {"height", sight.size.height},
        {"z", sight.z},
        {"color", {sight.color.r, sight.color.g, sight.color.b}},
        {"opacity", sight.opacity},
    };
    // These three fields exist for texts alone, so whoever reads the answer has to look at kind
    // first. Here size is the font's, while width and height are the node's.
    if (text) {
        node["size"] = sight.fontSize;
        node["font"] = sight.font;
        node["bold"] = sight.bold;
    }
    return node;
}

Play readLook(CommandLine&) {
    return [](Player& player, Json& answer) {
        answer["screen"] = screens().layerID();
        answer["frame"] = engine::director().frameCount();
        answer["popups"] = player.popups();
        answer["texts"] = player.texts();
        answer["pictures"] = player.pictures();
        // Starting from an array makes an empty scene answer [] and not null. An ordered_json
        // object keeps its members in a vector, so adding another key to answer while this
        // reference is in use could leave it dangling; nodes has to stay the last key.
        Json& nodes = answer["nodes"] = Json::array();
        for (const Sight& sight : player.nodes()) nodes.push_back(describe(sight));
    };
}

Play readShot(CommandLine& line) {
    return [file = line.atText() ? line.text() : line.word()](Player& player, Json&) { player.shot(file); };
}

// One row of the command table. read is called after the name has been taken off the line, so it
// sees the arguments alone; usage is quoted when they are wrong.
struct Command {
    std::string_view name;
    std::string_view usage;
    Play (*read)(CommandLine&);
};

constexpr Command Commands[] = {
    {"tap", R"(tap X Y, or tap "TARGET")", readTap},
    {"drag", "drag X1 Y1 X2 Y2", readDrag},
    {"type", R"(type "TEXT")", readType},
    {"back", "back", readBack},
    {"wait", R"(wait "TARGET", or wait screen ID)", readWait},
    {"run", "run SECONDS", readRun},
    {"look", "look", readLook},
    {"shot", "shot FILE.png", readShot},
};

// Parses one command without playing it. An unknown name throws a Stuck that lists the known ones,
// and an invalid_argument from a reader is rewrapped as a Stuck with the usage, because that is
// the type answer() catches.
Play read(CommandLine line) {
    const std::string name = line.word();
    const auto command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands)) {
        std::string names;
        for (const Command& known : Commands) names += fmt::format(" {}", known.name);
        throw Stuck(fmt::format("Unknown command {}. The commands are:{}.", name, names));
    }
    try {
        Play play = command->read(line);
        line.expectEnd();
        return play;
    } catch (const std::invalid_argument& error) {
        throw Stuck(fmt::format("Bad line: {}. Usage: {}", error.what(), command->usage));
    }
}

}  // namespace

// The player is kept by reference and has to outlive the script.
Script::Script(LineReader lines, Player& player, Output output)
    : lines_(std::move(lines)), player_(player), output_(std::move(output)) {}

// While the game runs, a call plays at most one command. The loop also ends when nextCommand() has
// nothing to give, which can mean that the input is over or that no line has arrived yet;
// finished() tells the two apart.
bool Script::step() {
    // Once the game has ended there is no later step, so the commands that are left are refused now.
    while (const auto command = nextCommand()) {
        answer(*command);
        if (!engine::director().hasEnded()) break;
    }
    return !lines_.finished();
}

// The words are split here just to look at the first one. The line is returned whole, so read()
// takes the name off again.
std::optional<std::string> Script::nextCommand() {
    while (auto line = lines_.next()) {
        if (CommandLine words(*line); !words.atEnd() && !words.word().starts_with('#')) return line;
    }
    return std::nullopt;
}

void Script::answer(std::string_view command) {
    Json answer = {{"ok", true}};
    try {
        // This comes before parsing, so after the end a malformed line gets this same error and
        // not its usage.
        if (engine::director().hasEnded()) throw Stuck("The game has ended.");
        read(CommandLine(command))(player_, answer);
    } catch (const Stuck& stuck) {
        // Assigning a new object drops whatever the command had already put into the answer before
        // it got stuck.
        answer = {{"ok", false}, {"error", stuck.what()}};
        // Nothing resets this, so a single failed command marks the whole script as failed.
        failed_ = true;
    }
    // A text from the server, or a line of the script, need not be valid UTF-8.
    output_(answer.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace bxxl::driver
