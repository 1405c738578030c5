// A row of the file browser: the entry's name and modification date, after an icon if it is a folder.
#pragma once

#include "platform/kit/image_loader.h"
#include "platform/kit/label.h"
#include "platform/runtime/file_system.h"
#include "shared/controls/selectable_list_item_renderer.h"

namespace quillane::app {

class FileListItemRenderer final : public kit::ItemRenderer<FileEntry, shared::SelectableListItemRenderer> {
public:
    FileListItemRenderer();

protected:
    void commitData() override;

private:
    std::shared_ptr<kit::ImageLoader> folderIcon_;
    std::shared_ptr<kit::Label> lblDate_;
    std::shared_ptr<kit::Label> lblName_;
};

} // namespace quillane::app
