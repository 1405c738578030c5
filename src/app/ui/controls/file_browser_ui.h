// Shows the folders and replay files of one folder, with buttons to move between folders and to sort. It opens where a
// file was last chosen. Choosing one sends a bubbling FileSelectionEvent::SELECTED_FILE.
#pragma once

#include "framework/filebrowser/file_browser.h"
#include "platform/kit/label.h"
#include "platform/kit/layout_group.h"
#include "platform/kit/list.h"

namespace quillane::app {

class SortingButton;

class FileBrowserUI final : public kit::LayoutGroup {
public:
    FileBrowserUI();

private:
    using Listing = framework::FileBrowser::Listing;

    void makeNavigation();
    std::shared_ptr<kit::Button> addNavigationButton(std::string_view icon, Listing (framework::FileBrowser::*move)());
    void makeSortingButtons();
    void makeList();

    /// Sorts by `first`, or by `second` if it already does.
    void toggleSorting(framework::SortingMode first, framework::SortingMode second);
    void onEntryChosen();
    void showListing(Listing listing);
    void showPath();

    framework::FileBrowser fileBrowser_;
    std::shared_ptr<kit::Label> lblPath_;
    std::shared_ptr<kit::LayoutGroup> navigation_;
    std::shared_ptr<kit::Button> btnBack_;
    std::shared_ptr<kit::Button> btnForward_;
    std::shared_ptr<SortingButton> btnFileName_;
    std::shared_ptr<SortingButton> btnDate_;
    std::shared_ptr<kit::ListOf<FileEntry>> list_;
};

} // namespace quillane::app
