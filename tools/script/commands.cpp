/*
 * Turns a line of text into one call on the driver and the outcome into JSON. The table holds each
 * command's name, the form of its operands and the function that does it; run finds the entry,
 * readOperands reads the rest of the line by the form, and listCommands prints the same forms as
 * help. A new command thus needs only an entry, unless its form has an operand with a new name.
 */
#include "commands.h"

#include "hosts/report/reports.h"
#include "platform/runtime/errors.h"
#include "words.h"

namespace quillane::script {

namespace {

using hosts::Driver;
using hosts::Json;

/// A line's values, under the names that they have in the commands' forms.
struct Operands {
    int number = 0; // N, CODE or ID
    int width = 0;
    int height = 0;
    Point at;
    std::string text; // TEXT or PATH
};

/// It either acts or reports.
struct Command {
    std::string_view name;
    std::string_view form;
    // One of the two must be set: run looks at `report` first and otherwise calls `act` without a
    // test.
    void (*act)(Driver&, const Operands&) = nullptr;
    Json (*report)(Driver&) = nullptr;
};

const Command COMMANDS[] = {
    {"frames", "N", [](auto& driver, auto& given) { driver.frames(given.number); }},
    {"key down", "CODE", [](auto& driver, auto& given) { driver.engine().keyDown(given.number); }},
    {"key up", "CODE", [](auto& driver, auto& given) { driver.engine().keyUp(given.number); }},
    {"type", "TEXT", [](auto& driver, auto& given) { driver.engine().typeText(given.text); }},
    {"click", "X Y", [](auto& driver, auto& given) { driver.click(given.at); }},
    {"hover", "X Y", [](auto& driver, auto& given) { driver.hover(given.at); }},
    {"touch begin", "ID X Y", [](auto& driver, auto& given) { driver.pressPointer(given.number, given.at); }},
    {"touch move", "ID X Y", [](auto& driver, auto& given) { driver.movePointer(given.number, given.at); }},
    {"touch end", "ID X Y", [](auto& driver, auto& given) { driver.releasePointer(given.number, given.at); }},
    {"focus", "", [](auto& driver, auto&) { driver.engine().runtime().resume(); }},
    {"blur", "", [](auto& driver, auto&) { driver.loseFocus(); }},
    {"resize", "W H", [](auto& driver, auto& given) { driver.engine().resizeWindow(given.width, given.height); }},
    {"pick", "PATH", [](auto& driver, auto& given) { driver.device.nextPick = given.text; }},
    {"screenshot", "PATH", [](auto& driver, auto& given) { driver.screenshot(given.text); }},
    {.name = "view", .report = [](auto& driver) { return hosts::reportView(driver.view()); }},
    {.name = "state", .report = [](auto&) { return hosts::reportState(); }},
};

// Walks through the form and the line together. For "touch move 2 30 40" the form "ID X Y" gives
// number 2 and the point 30, 40. TEXT and PATH take all that is left, so they can only come last
// in a form.
Operands readOperands(std::string_view form, Words& words) {
    Operands given;
    Words names(form);
    for (std::string_view name = names.next(); !name.empty(); name = names.next()) {
        if (name == "N" || name == "CODE") given.number = words.count();
        if (name == "ID") given.number = words.integer();
        if (name == "W") given.width = words.count();
        if (name == "H") given.height = words.count();
        if (name == "X") given.at.x = words.number();
        if (name == "Y") given.at.y = words.number();
        if (name == "TEXT") given.text = encodeUtf8(decodeUtf8(words.rest())); // no keyboard gives anything else
        if (name == "PATH") given.text = words.rest();
    }
    // Operands are read to the end before run acts on any, so a line with a bad one has no effect.
    words.end();
    return given;
}

Json run(Driver& driver, std::string_view line) {
    Words words(line);
    for (const Command& command : COMMANDS) {
        // The first entry whose name fits is taken, and its form is then binding: a failure to
        // read the operands does not lead on to later entries.
        if (!words.take(command.name)) continue;
        const Operands given = readOperands(command.form, words);
        if (command.report) return command.report(driver);
        command.act(driver, given);
        return Json::object();
    }
    throw ArgumentError(concat("Unknown command '", firstCharacters(line, 80), "'"));
}

} // namespace

// An exception from reading or from the command itself becomes the answer, so the script goes on
// with its next line. What a command did before it threw is not undone.
Json execute(Driver& driver, std::string_view line) {
    try {
        return run(driver, line);
    } catch (const std::exception& error) {
        return Json::object({{"error", Json::string(error.what())}});
    }
}

std::string listCommands() {
    std::string list;
    // Trimmed because a command without operands, such as "view", would otherwise end in a space.
    for (const Command& command : COMMANDS) list += concat("    ", trim(concat(command.name, " ", command.form)), "\n");
    return list;
}

} // namespace quillane::script
