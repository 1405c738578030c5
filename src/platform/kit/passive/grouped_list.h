// A scrolling column of rows in groups, each group between a header and a footer. Every row has a renderer of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/kit/item_renderer.h"
#include "platform/kit/scroll_container.h"

namespace quillane::kit {

class GroupedListItemRenderer : public DefaultListItemRenderer {
public:
    static constexpr std::string_view INSET_STYLE_NAME = "grouped-list-inset-item-renderer";
    static constexpr std::string_view INSET_FIRST_STYLE_NAME = "grouped-list-inset-first-item-renderer";
    static constexpr std::string_view INSET_LAST_STYLE_NAME = "grouped-list-inset-last-item-renderer";
    static constexpr std::string_view INSET_SINGLE_STYLE_NAME = "grouped-list-inset-single-item-renderer";

protected:
    void applyStyles() override;
};

/// Shows a text, a picture or both. Unless it has a style name, it is a header.
class GroupedListHeaderOrFooterRenderer : public LayoutGroup {
public:
    static constexpr std::string_view FOOTER_STYLE_NAME = "grouped-list-footer-renderer";
    static constexpr std::string_view INSET_HEADER_STYLE_NAME = "grouped-list-inset-header-renderer";
    static constexpr std::string_view INSET_FOOTER_STYLE_NAME = "grouped-list-inset-footer-renderer";

    struct Look {
        Skin background;
        HAlign horizontalAlign = HAlign::LEFT;
        TextRenderer::Look label;
        Insets padding;
        std::function<std::shared_ptr<ImageLoader>()> contentLoaderFactory;
    };

    explicit GroupedListHeaderOrFooterRenderer(std::string text = {}, TexturePtr picture = nullptr);

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }

protected:
    void applyStyles() override;
    void commit() override;

private:
    Look look_;
    TexturePtr unloadedPicture_;
    std::shared_ptr<TextRenderer> label_;
};

class GroupedList : public ScrollContainer {
public:
    static constexpr std::string_view INSET_STYLE_NAME = "inset-grouped-list";

    /// An empty header or footer is left out.
    struct Group {
        std::string header;
        std::vector<std::string> items;
        std::string footer;
    };

    /// The style names that the renderers are given, by their place in a group.
    struct RendererNames {
        std::string_view header;
        std::string_view first, middle, last, single;
        std::string_view footer = GroupedListHeaderOrFooterRenderer::FOOTER_STYLE_NAME;
    };

    explicit GroupedList(std::vector<Group> groups = {});

    RendererNames& editRendererNames();

protected:
    void applyStyles() override;
    void commit() override;

private:
    void addRenderers(const Group& group);

    std::vector<Group> groups_;
    RendererNames names_;
    bool hasRenderers_ = false;
};

} // namespace quillane::kit
