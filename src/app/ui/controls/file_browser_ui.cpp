/*
 * Lets the user walk through folders and pick a replay file. The framework's FileBrowser holds the
 * folder, the history and the sorting, and the controls here mirror it. Each move or change of
 * sorting gets a new listing from it and passes that to showListing, which refreshes the list, the
 * history buttons and the path together. The parts must be made in the constructor's order,
 * because the sorting buttons are anchored to the navigation row and the list to a sorting button.
 */
#include "app/ui/controls/file_browser_ui.h"

#include "app/events/file_selection_event.h"
#include "app/recording/replay_names.h"
#include "app/save.h"
#include "app/theme/parking_theme.h"
#include "app/ui/controls/atlas_icon.h"
#include "app/ui/controls/file_list_item_renderer.h"
#include "app/ui/controls/sorting_button.h"
#include "platform/runtime/strings.h"

namespace quillane::app {

using framework::FileBrowser;
using framework::SortingMode;
using kit::Anchor;

namespace {

constexpr double MARGIN = 10;
constexpr double ICON_SIDE = 30;
constexpr Color SEPARATOR_COLOR = 0xCACACA;

} // namespace

FileBrowserUI::FileBrowserUI()
    : LayoutGroup(kit::AnchorLayout{}), fileBrowser_(Save::lastFileBrowseDirectory().value_or("")) {
    makeNavigation();
    makeSortingButtons();
    makeList();
    // Has to precede the first listing, which would otherwise be made without this extension.
    fileBrowser_.addExtensionToWhitelist(REPLAY_FILE_EXTENSION);
    showListing(fileBrowser_.getDirectoryListing());
    // How much of the path fits depends on the width, so it is cut anew after each resize.
    listen(Event::RESIZE, this, &FileBrowserUI::showPath);
}

void FileBrowserUI::makeNavigation() {
    const auto folderIcon = addBlackIcon(*this, "OpenFolderIcon", ICON_SIDE);
    lblPath_ = add<kit::Label>();
    lblPath_->setStyleName(ParkingTheme::STYLE_NAME_BOLD_LABEL);
    navigation_ = add<kit::LayoutGroup>(kit::HorizontalLayout{.gap = MARGIN});
    addNavigationButton("UpButton", &FileBrowser::up);
    // Back and forward are kept as fields because showListing enables and disables them; the up
    // button is not touched again.
    btnBack_ = addNavigationButton("BackButton", &FileBrowser::back);
    btnForward_ = addNavigationButton("ForwardButton", &FileBrowser::forward);
    const auto separator = add<kit::LayoutGroup>();
    separator->setBackground(kit::Skin::solid(SEPARATOR_COLOR));
    separator->setHeight(1);

    // The row is pinned to the top right corner and the rest hang on it, so moving it moves the
    // icon, the path and the line below.
    navigation_->setLayoutData({.top = Anchor{MARGIN}, .right = Anchor{MARGIN}});
    folderIcon->setLayoutData({.left = Anchor{20}, .verticalCenter = Anchor{0, navigation_.get()}});
    // The label gets the room between the folder icon and the navigation row, and that is the
    // width showPath fits the text into.
    lblPath_->setLayoutData({.right = Anchor{MARGIN, navigation_.get()},
                             .left = Anchor{MARGIN, folderIcon.get()},
                             .verticalCenter = Anchor{3, navigation_.get()}});
    separator->setLayoutData({.top = Anchor{MARGIN, navigation_.get()}, .right = Anchor{}, .left = Anchor{}});
}

std::shared_ptr<kit::Button> FileBrowserUI::addNavigationButton(std::string_view icon, Listing (FileBrowser::*move)()) {
    auto button = navigation_->add<kit::Button>();
    button->validate(); // the style comes first
    button->setIcon(atlasIcon(icon, ICON_SIDE));
    // The chosen move itself returns the listing to show, so one handler serves all three buttons.
    button->listen(Event::TRIGGERED, this, [this, move] { showListing((fileBrowser_.*move)()); });
    return button;
}

void FileBrowserUI::makeSortingButtons() {
    btnFileName_ = add<SortingButton>("File Name");
    btnFileName_->setActive(true);
    btnFileName_->setLayoutData({.top = Anchor{26, navigation_.get()}, .left = Anchor{53}});
    btnFileName_->listen(Event::TRIGGERED, this, [this] {
        toggleSorting(SortingMode::FILE_NAME_ASCENDING, SortingMode::FILE_NAME_DESCENDING);
    });
    btnDate_ = add<SortingButton>("Date");
    btnDate_->setLayoutData({.right = Anchor{MARGIN}, .verticalCenter = Anchor{0, btnFileName_.get()}});
    // The mode given first is the one a press starts with: descending for dates, ascending for
    // names.
    btnDate_->listen(Event::TRIGGERED, this,
                     [this] { toggleSorting(SortingMode::DATE_DESCENDING, SortingMode::DATE_ASCENDING); });
}

void FileBrowserUI::makeList() {
    list_ = add<kit::ListOf<FileEntry>>();
    list_->setStyleName(ParkingTheme::STYLE_NAME_NO_BACKGROUND_LIST);
    list_->setItemRenderer<FileListItemRenderer>();
    list_->setLayoutData(
        {.top = Anchor{MARGIN, btnFileName_.get()}, .right = Anchor{}, .bottom = Anchor{}, .left = Anchor{}});
    list_->listen(kit::List::ITEM_TRIGGERED, this, &FileBrowserUI::onEntryChosen);
}

void FileBrowserUI::toggleSorting(SortingMode first, SortingMode second) {
    // Only a press while the first mode is in force gives the second. From FILE_NAME_ASCENDING,
    // the name button leads to FILE_NAME_DESCENDING, while the date button leads to
    // DATE_DESCENDING.
    const SortingMode mode = fileBrowser_.sortingMode() == first ? second : first;
    fileBrowser_.setSortingMode(mode);
    // The pressed button is told by its first mode, so the name button must go on passing the
    // ascending one first.
    const bool isByName = first == SortingMode::FILE_NAME_ASCENDING;
    btnFileName_->setActive(isByName);
    btnDate_->setActive(!isByName);
    (isByName ? btnFileName_ : btnDate_)->setAscending(isAscending(mode));
    showListing(fileBrowser_.getDirectoryListing());
}

void FileBrowserUI::onEntryChosen() {
    // A copy, since showListing replaces the items of the list while the entry is still in scope.
    // Something must be selected, as value() throws on an empty optional.
    const FileEntry entry = list_->selectedItem().value();
    if (entry.isFolder()) {
        fileBrowser_.setCurrentDirectory(entry);
        showListing(fileBrowser_.getDirectoryListing());
    } else {
        // Stored only when a file is chosen, so mere browsing does not change where the next
        // browser starts. It precedes the event, so listeners find the new folder already saved.
        Save::setLastFileBrowseDirectory(fileBrowser_.currentDirectory().nativePath());
        dispatch(FileSelectionEvent(FileSelectionEvent::SELECTED_FILE, entry, true));
    }
}

// The buttons and the path are read from the browser, not from the listing, so the browser must
// have made its move before this is called.
void FileBrowserUI::showListing(Listing listing) {
    list_->setItems(std::move(listing));
    btnBack_->setEnabled(fileBrowser_.isBackAvailable());
    btnForward_->setEnabled(fileBrowser_.isForwardAvailable());
    showPath();
}

/// A path that is too long loses its outer folders, since it is the inner ones that tell where one is.
void FileBrowserUI::showPath() {
    const FileEntry folder = fileBrowser_.currentDirectory();
    const std::string path = asOneLine(folder.nativePath(), folder.nativePath().size());
    // Each round cuts at the next slash: "/data/lots/replays" is tried whole, then as
    // "…/lots/replays", then as "…/replays". If even the last is too wide, it stays, since the
    // loop ends with no slash left.
    for (std::size_t start = 0; start != std::string::npos; start = path.find('/', start + 1)) {
        lblPath_->setText(concat(start > 0 ? "…" : "", path.substr(start)));
        // Needed in each round, so that the size compared next belongs to the text just set.
        lblPath_->validate();
        if (lblPath_->preferredSize().width <= lblPath_->width()) break;
    }
}

} // namespace quillane::app
