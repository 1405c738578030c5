// The window, the storage, the files and the device, each handed on to the page's object of that name.
#pragma once

#include "hosts/browser/js.h"
#include "platform/runtime/host.h"

namespace quillane::hosts {

class PageServices final : public IWindowSystem, public IStorage, public IFiles, public IDevice {
public:
    explicit PageServices(const JsValue& page);

    ScreenInfo screen() const override;
    void enterFullScreen() override;
    void setCursor(Cursor cursor) override;
    void setTextEntry(const std::optional<TextEntry>& entry) override;
    /// Always empty: a page may not read the clipboard. What the user pastes arrives as typed text.
    std::string clipboardText() override { return {}; }
    void setClipboardText(const std::string& text) override;

    std::optional<Bytes> read(std::string_view name) override;
    std::optional<bool> write(std::string_view name, Rewrite rewrite, std::function<void(bool)> onLateEnd) override;
    /// The page's call back from within a write: {block: a Uint8Array to write, setsAside}, or null to leave the block
    /// as it is. A block that the page could not read is damaged, but it has nothing to set aside.
    JsValue rewriteBlock(const JsValue& stored);

    Bytes readApplicationFile(std::string_view name) override;
    std::optional<std::string> documentsFolder() const override { return std::nullopt; }
    bool hasStoragePermission() const override { return true; }
    void requestStoragePermission(std::function<void(bool)> onAnswer) override { onAnswer(true); }
    void saveWithDialog(Bytes contents, const std::string& defaultName, std::function<void(Outcome)> onEnd) override;
    void openWithDialog(const FileFilter& filter, std::size_t maxSize, std::function<void(OpenedFile)> onEnd) override;

    /// Not the system under the browser, whose ways are closed to a page.
    std::string operatingSystem() const override { return "Web browser"; }
    bool canPlaceCalls() const override { return false; }
    void composeEmail(const Email&, std::function<void(bool)> onEnd) override { onEnd(false); }
    void openUrl(const std::string& url) override;
    bool canVibrate() const override;
    void vibrate(int milliseconds) override;
    double wallClock() const override;
    void log(std::string_view line) override;

private:
    /// Whether the page gives it in the place of a block that it could not read.
    bool isUnreadable(const JsValue& block) const;

    JsValue surface_;
    JsValue textEntry_;
    JsValue storage_;
    JsValue files_;
    JsValue device_;
    Rewrite rewrite_;                                                   // of the write that the page is at
    std::function<void(const std::optional<std::string>&)> onSetAside_; // of the block that it sets aside
};

} // namespace quillane::hosts
