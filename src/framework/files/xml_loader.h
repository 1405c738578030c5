// The base of the loaders of data files: reads an XML file that lies beside the program and hands it to `parseXML`.
//
// It sends Event::COMPLETE once `parseXML` has run, or PARSE_ERROR if the file cannot be read. A file that is read but
// ill formed, or that `parseXML` refuses, sends nothing. Every failure is logged with the file's name and the reason.
#pragma once

#include <string>
#include <utility>

#include "platform/runtime/event_dispatcher.h"
#include "platform/runtime/xml.h"

namespace quillane::framework {

class XMLLoader : public EventDispatcher {
public:
    static constexpr EventType<Event> PARSE_ERROR{"parseError"};

    explicit XMLLoader(std::string fileName) : fileName_(std::move(fileName)) {}

    /// The file is read at the start of the next frame, if the loader still lives.
    void load();
    bool isLoaded() const { return isLoaded_; }

protected:
    /// Takes what it needs from `xml_`, and throws an Error if that will not do.
    virtual void parseXML() {}

    XmlElement xml_; // the root

private:
    void read();

    std::string fileName_;
    bool isLoaded_ = false;
};

} // namespace quillane::framework
