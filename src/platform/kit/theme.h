// The base of a theme: an object that fills the style providers, and that the kit keeps for the rest of the run.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/kit/style_provider.h"
#include "platform/runtime/event_dispatcher.h"

namespace quillane::kit {

class Theme : public EventDispatcher {
public:
    /// Disposes of the run's theme, if there is one, puts this one in its place, sets it up and has it send
    /// Event::COMPLETE. The set-up cannot be left to a constructor, from which no override would be reached.
    static void install(std::shared_ptr<Theme> theme);

    /// The run's theme from the start of its set-up on, or null.
    static Theme* current();

    /// Of all kinds, replaced ones included.
    int registrationCount() const { return static_cast<int>(registrations_.size()); }

    /// The names of one kind's registrations, in their order. That of the default function is empty.
    template <class Kind>
    std::vector<std::string_view> registeredNames() const {
        std::vector<std::string_view> names;
        for (const Registration& registration : registrations_) {
            if (registration.provider == &styleProvider<Kind>()) names.push_back(registration.name);
        }
        return names;
    }

    /// The theme styles nothing more, and its registrations leave the providers, so that the next theme's defaults
    /// run for names that only this one had. Controls that have been styled keep their look.
    virtual void dispose();

protected:
    virtual void initialize() = 0;

    template <class Kind, class Derived, class Styled>
    void setDefaultStyle(void (Derived::*function)(Styled&)) {
        setStyle<Kind>({}, function);
    }

    /// The name must outlive the theme. The function is called virtually, so an override takes its place.
    template <class Kind, class Derived, class Styled>
    void setStyle(std::string_view name, void (Derived::*function)(Styled&)) {
        auto apply = [theme = Watched(static_cast<Derived*>(this)), function](Kind& control) {
            if (theme) (theme.get()->*function)(control);
        };
        StyleProvider<Kind>& provider = styleProvider<Kind>();
        name.empty() ? provider.setDefaultFunction(apply) : provider.setFunction(name, apply);
        registrations_.push_back(
            {&provider, name, [](std::string_view name) { styleProvider<Kind>().removeFunction(name); }});
    }

private:
    struct Registration {
        const void* provider;
        std::string_view name;
        void (*remove)(std::string_view name);
    };

    std::vector<Registration> registrations_;
};

} // namespace quillane::kit
