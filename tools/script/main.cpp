// Runs the real program on the headless host, a command to a line: for looking at a screen, reproducing a report and
// testing from outside.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/app_constants.h"
#include "app/launch.h"
#include "app/preloader.h"
#include "commands.h"
#include "hosts/common/file_storage.h"
#include "hosts/common/system.h"
#include "hosts/headless/temporary_folder.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/file_system.h"
#include "words.h"

namespace quillane::script {
namespace {

// Reads the options, starts the program on a headless driver and then answers each line of input
// with one line of output until either stream ends. The store, the documents and the notes on
// exports are all placed under one home folder, so two runs with the same --home continue from
// each other. A command's own error is part of its answer, whereas an exception that leaves
// runScript ends the tool with the status below. That status differs from the one for failed
// handlers, so a caller can tell the two apart.
constexpr int EXIT_BAD_START = 2;

constexpr std::string_view USAGE = R"(Options:
    --size WxH    the window (1024x600)
    --inches N    the screen's diagonal (5)
    --home DIR    holds the store and Documents/ (a temporary folder)

Each line of standard input is a command and gets one line of JSON on standard output. Traces go to standard error.
Coordinates are the stage's, but for those that state reports: the driving scene's own, which during a drive or a replay
are those of the stage that it began on, however the scene is shown; state's "lot" tells where the lot, between the
shading beyond its walls, shows on the stage. When the program starts afresh after a command, as a window does that
is turned back to after another has changed the store, the command's answer has "afresh": true. The exit status is 1
if a handler has thrown.
)";

struct Options {
    int width = app::AppConstants::STAGE_WIDTH;
    int height = app::AppConstants::STAGE_HEIGHT;
    double inches = 5;
    std::string home;
};

Options readOptions(const std::vector<std::string>& arguments) {
    Options options;
    // Options come in pairs of name and value, and a later one overrides an earlier one of the
    // same name. A name at the very end gets an empty value.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        // A path is taken whole, spaces included, before Words can split it. An empty one falls
        // through to the error for a bad option.
        if (name == "--home" && !value.empty()) {
            options.home = value;
            continue;
        }
        // "1024x600" becomes "1024 600", which is then read as two counts.
        if (name == "--size") std::replace(value.begin(), value.end(), 'x', ' ');
        Words words(value);
        if (name == "--size") {
            options.width = words.count();
            options.height = words.count();
        } else if (name == "--inches") {
            options.inches = words.number();
        } else {
            throw ArgumentError(concat("Bad option '", name, "'"));
        }
        words.end();
    }
    return options;
}

int runScript(const Options& options) {
    // Declared before the storage and the driver, so it is destroyed after them and the folder
    // outlasts what uses it. It stays empty if --home is given.
    std::optional<hosts::TemporaryFolder> temporary;
    const std::string home =
        std::filesystem::absolute(options.home.empty() ? temporary.emplace().path() : options.home);
    hosts::FileStorage storage(home);
    hosts::Driver driver(hosts::executableFolder());
    driver.storage = &storage;
    driver.isMultisampled = app::Preloader::ANTI_ALIASING > 0;
    driver.device.printsLog = true;
    driver.device.setDiagonal(options.inches);
    driver.device.documents = home + "/Documents";
    driver.device.exportNotes = home + "/export-folders";
    std::error_code ignored; // a home that cannot be written is a case to try the program in
    std::filesystem::create_directories(*driver.device.documents, ignored);
    // As the desktop program starts
    removeUnfinishedWrites(*driver.device.documents);
    hosts::removeUnfinishedExports(*driver.device.exportNotes);

    // Serves the first start and each one afresh. The resumption is set between the engine's start
    // and the app's launch, so that the app finds it from its first step.
    const auto launch = [&driver](int width, int height, std::string resumption = {}) {
        driver.startEngine(width, height);
        driver.engine().runtime().setResumption(std::move(resumption));
        app::launch();
        driver.engine().reportLoadComplete();
    };
    launch(options.width, options.height);
    // Testing the output first ends the script once an answer could not be written, instead of
    // running further commands that nobody hears of.
    for (std::string line; std::cout && std::getline(std::cin, line);) {
        if (line.ends_with('\r')) line.pop_back();
        hosts::Json answer = execute(driver, line);
        // As the desktop program does, in a window of the same size. The answer tells of it.
        if (Runtime& runtime = driver.engine().runtime(); runtime.isRestartRequested()) {
            answer = answer.with("afresh", hosts::Json::boolean(true));
            // The size and the resumption are passed by value, so they are read from the old
            // runtime before launch starts the engine again. `runtime` is not to be used after
            // this call.
            launch(runtime.window().width(), runtime.window().height(), runtime.nextResumption());
        }
        // The flush matters to a caller that waits for this answer before it sends the next
        // command.
        std::cout << answer.text() << std::endl;
    }
    driver.stopEngine();
    // Counted after the engine has stopped, so a handler that throws during the stop makes the run
    // fail as well.
    return driver.failureCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(const std::vector<std::string>& arguments) {
    if (arguments == std::vector<std::string>{"--help"}) {
        std::cout << USAGE << listCommands();
        return EXIT_SUCCESS;
    }
    // Comes before anything is written, since the loop in runScript relies on seeing a failed
    // write in the state of std::cout.
    hosts::surviveFailedWrites();
    try {
        return runScript(readOptions(arguments));
    } catch (const std::exception& error) {
        std::cerr << error.what() << " (--help lists the options)\n";
        return EXIT_BAD_START;
    }
}

} // namespace
} // namespace quillane::script

int main(int count, char** arguments) {
    // The two pointers are a range of C strings that fills the vector, without the program's own
    // name.
    return quillane::script::run({arguments + 1, arguments + count});
}
