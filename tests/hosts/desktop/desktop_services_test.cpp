/*
 * Exercises file dialogs, emails, links and user folders against shell scripts that take the place
 * of the desktop's programs. A test writes a script with `standIn`, starts an operation, and polls
 * the services until the callback has its answer. The script leaves its arguments in a file in the
 * home folder, where the test reads them back. Environment changes are undone when the fixture
 * goes.
 */
#include "hosts/desktop/desktop_services.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "hosts/desktop/user_folders.h"
#include "platform/runtime/file_system.h"
#include "support/engine_test.h"

namespace quillane::hosts {
namespace {

/// A home folder of its own, which is also all of PATH and holds stand-ins for the desktop's programs.
class DesktopServicesTest : public testing::Test {
protected:
    // The members are made before this body runs, so `services` can only see these variables if it
    // looks them up when it is used.
    DesktopServicesTest() {
        for (const char* name : {"HOME", "PATH"}) setVariable(name, home.path());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) setVariable(name, "");
    }
    ~DesktopServicesTest() override {
        for (const auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    void setVariable(const char* name, const std::string& value) {
        const char* old = getenv(name);
        // Only the first value seen for a name is kept. A test may therefore change HOME again,
        // and the destructor still restores what the process started with.
        saved_.try_emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }

    /// It notes its arguments, each in brackets, and then runs the script.
    void standIn(std::string_view name, std::string_view script) {
        // PATH holds nothing but the home folder, so the script needs its own to find `sleep` or
        // `mv`. The arguments file is overwritten at each run and shows the latest call only.
        write(name, concat("#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '[%s]' \"$@\" >~/arguments\n", script));
        std::filesystem::permissions(home / name, std::filesystem::perms::owner_all);
    }
    void write(std::string_view name, std::string_view text) { writeFileAtomically(home / name, asBytes(text)); }
    std::string read(std::string_view name) { return std::string(asText(readFile(home / name, 1000))); }

    template <class Condition>
    void pollUntil(Condition isMet) {
        // Gives up after 20,000 rounds of a millisecond, some 20 seconds. `await` then throws on
        // the empty optional, so a lost callback fails the test and does not hang it.
        for (int i = 0; i < 20'000 && !isMet(); ++i, usleep(1000)) services.poll();
    }

    /// Starts an operation with a callback, and waits for what that is given.
    template <class Answer, class Operation>
    Answer await(Operation start) {
        std::optional<Answer> answer;
        start([&answer](Answer given) { answer = std::move(given); });
        pollUntil([&answer] { return answer.has_value(); });
        return answer.value();
    }
    Outcome save(const std::string& name) {
        return await<Outcome>([&](auto onEnd) { services.saveWithDialog({'a', 'b'}, name, onEnd); });
    }
    bool send(const Email& email) {
        return await<bool>([&](auto onEnd) { services.composeEmail(email, onEnd); });
    }

    TemporaryFolder home;
    DesktopServices services{home / "export-folders"};

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(DesktopServicesTest, SavesAndOpensTheChosenFile) {
    standIn("zenity", "echo ~/'chosen file '");
    // The name looks like an option and holds a shell substitution. It must arrive as one
    // unexpanded argument, and the path that comes back must lose its newline but keep its
    // trailing space.
    EXPECT_EQ(save("-rf $(id).qlx"), Outcome::DONE);
    EXPECT_EQ(read("arguments"), concat("[--file-selection][--save][--confirm-overwrite][--title=Save][--filename=",
                                        home / "-rf $(id).qlx]"));
    EXPECT_EQ(read("chosen file "), "ab");

    const auto opened = await<OpenedFile>([&](auto onEnd) { services.openWithDialog({"Texts", "*.txt"}, 2, onEnd); });
    EXPECT_TRUE(read("arguments").ends_with("[--file-filter=Texts | *.txt]"));
    EXPECT_EQ(opened.name, "chosen file ");
    EXPECT_EQ(asText(opened.contents), "ab");
    // `waitpid` gives -1 only if there is no child at all; one that still runs would give 0.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child is left";
}

TEST_F(DesktopServicesTest, TellsACancelledDialogFromAFailedOne) {
    EXPECT_EQ(save("x"), Outcome::FAILED) << "without zenity";
    // Only exit status 1 means that the user cancelled. Any other failure, a signal, a success
    // without a path, or a path that cannot be written counts as failed. A path printed before a
    // failure must not be used, which the check for `x` confirms.
    const std::pair<const char*, Outcome> cases[] = {{"exit 1", Outcome::CANCELLED},
                                                     {"echo ~/x; exit 255", Outcome::FAILED},
                                                     {"echo ~/x; kill -9 $$", Outcome::FAILED},
                                                     {"exit 0", Outcome::FAILED},
                                                     {"echo ~/absent/x", Outcome::FAILED}};
    for (const auto& [script, outcome] : cases) {
        standIn("zenity", script);
        EXPECT_EQ(save("x"), outcome) << script;
    }
    EXPECT_FALSE(FileEntry(home / "x").exists());
}

TEST_F(DesktopServicesTest, AnOpenDialogBlocksNothingAndGivesWayToTheNext) {
    // The first dialog would sleep for ten minutes, far beyond what `pollUntil` waits, so its
    // answer can only come from the second one taking its place.
    standIn("zenity", "case $* in *first) sleep 600;; esac; echo ~/x");
    std::optional<Outcome> first;
    services.saveWithDialog({}, "first", [&first](Outcome outcome) { first = outcome; });
    services.poll();
    EXPECT_FALSE(first);

    EXPECT_EQ(save("second"), Outcome::DONE);
    pollUntil([&first] { return first.has_value(); });
    EXPECT_EQ(first, Outcome::CANCELLED);
}

TEST_F(DesktopServicesTest, HandsOverEmailsAndLinks) {
    const Email email{.subject = "My Recording", .attachments = {"/a b/-rf; x.qlx"}};
    EXPECT_FALSE(send(email)) << "without xdg-email";
    standIn("xdg-email", "exit 3");
    EXPECT_FALSE(send(email));
    standIn("xdg-email", "");
    EXPECT_TRUE(send(email));
    // A recipient that would read as an option is refused. The arguments file still holds the call
    // before it, which shows that the program was not started.
    EXPECT_FALSE(send({.recipients = {"--manual"}}));
    EXPECT_EQ(read("arguments"), "[--utf8][--subject][My Recording][--attach][/a b/-rf; x.qlx]");

    // Moving the finished file makes `opened` appear with its full contents.
    standIn("xdg-open", "mv ~/arguments ~/opened");
    services.openUrl("https://example.com/?a=1&b=`id`");
    pollUntil([] {
        siginfo_t child;
        // WNOWAIT only looks at a finished child and leaves it to `poll` to collect. The call
        // fails once no child remains, and that ends the wait.
        return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) != 0; // once it has been reaped
    });
    EXPECT_EQ(read("opened"), "[https://example.com/?a=1&b=`id`]");
}

TEST_F(DesktopServicesTest, FindsTheUsersFolders) {
    EXPECT_EQ(services.documentsFolder(), home.path());
    for (const char* name : {"Documents", ".config"}) std::filesystem::create_directory(home / name);
    // The folder name contains escaped quotes, and the commented-out line after it must not win.
    // As long as the configured folder does not exist, `Documents` is used.
    write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Papers\\\"\"\n#XDG_DOCUMENTS_DIR=\"/\"\n");
    EXPECT_EQ(services.documentsFolder(), home / "Documents");
    std::filesystem::create_directory(home / "My \"Papers\"");
    EXPECT_EQ(services.documentsFolder(), home / "My \"Papers\"");
    EXPECT_TRUE(services.hasStoragePermission());

    EXPECT_EQ(findStoreFolder("web"), home / ".local/share/quillane/web");
    setVariable("XDG_DATA_HOME", "/data");
    EXPECT_EQ(findStoreFolder("mobile"), "/data/quillane/mobile");

    setVariable("HOME", home / "absent");
    EXPECT_FALSE(services.hasStoragePermission());
}

} // namespace
} // namespace quillane::hosts
