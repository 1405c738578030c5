// The style functions that a theme has registered for one kind of control.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"

namespace quillane::kit {

template <class Kind>
class StyleProvider {
public:
    using Function = std::function<void(Kind&)>;

    /// Each replaces an earlier registration.
    void setDefaultFunction(Function function) { defaultFunction_ = std::move(function); }
    void setFunction(std::string_view styleName, Function function) {
        functions_[std::string(styleName)] = std::move(function);
    }
    /// An empty name is the default function's.
    void removeFunction(std::string_view styleName) {
        if (styleName.empty()) {
            defaultFunction_ = nullptr;
        } else {
            functions_.erase(std::string(styleName));
        }
    }

    /// Runs the function of each of the control's names, in their order, or the default one if none has a function.
    void apply(Kind& control) const {
        bool isStyled = false;
        for (const std::string& name : std::vector(control.styleNames())) {
            if (const auto found = functions_.find(name); found != functions_.end()) {
                found->second(control);
                isStyled = true;
            }
        }
        if (!isStyled && defaultFunction_) defaultFunction_(control);
    }

private:
    Function defaultFunction_;
    std::map<std::string, Function> functions_;
};

template <class Kind>
StyleProvider<Kind>& styleProvider() {
    return perRun<StyleProvider<Kind>>();
}

} // namespace quillane::kit
