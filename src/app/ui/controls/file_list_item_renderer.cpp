/*
 * Builds a row's icon, date and name once, anchored so that the name wraps in the space between
 * the other two, and refills them from the current entry in commitData.
 */
#include "app/ui/controls/file_list_item_renderer.h"

#include "app/ui/controls/atlas_icon.h"
#include "platform/runtime/date_format.h"
#include "platform/runtime/strings.h"

namespace quillane::app {

using kit::Anchor;

FileListItemRenderer::FileListItemRenderer()
    : folderIcon_(addBlackIcon(*this, "FolderIcon", 30)), lblDate_(add<kit::Label>()), lblName_(add<kit::Label>()) {
    constexpr double PADDING = 12, TEXT_DROP = 3;
    setDividerColor(0xEEEEEE);
    // 12 * 1.75 = 21 above and below, which leaves 30 for the icon in a row 72 high.
    folderIcon_->setLayoutData(
        {.top = Anchor{PADDING * 1.75}, .bottom = Anchor{PADDING * 1.75}, .left = Anchor{PADDING}});
    lblDate_->setLayoutData({.right = Anchor{PADDING}, .verticalCenter = Anchor{TEXT_DROP}});
    lblDate_->setPadding({.right = PADDING / 2}); // clear of the scroll bar
    lblName_->setLayoutData({.right = Anchor{PADDING, lblDate_.get()},
                             .left = Anchor{PADDING, folderIcon_.get()},
                             .verticalCenter = Anchor{TEXT_DROP}});
    lblName_->setWordWrap(true);
    lblName_->setPadding({.top = PADDING / 2, .bottom = PADDING / 2});
}

void FileListItemRenderer::commitData() {
    // A row without an entry or a list keeps what it last showed.
    if (!data() || !owner()) return;
    const FileEntry& entry = *data();
    lblName_->setText(asOneLine(entry.name(), entry.name().size()));
    folderIcon_->setVisible(entry.isFolder());
    // An entry that no longer exists is not asked for its time and gets a blank date.
    lblDate_->setText(entry.exists() ? formatShortDateTime(entry.modificationTime()) : std::string());
}

} // namespace quillane::app
