// Random input on the whole program, from a first start on. It comes in gusts, each with its own mix of events; after
// a gust the storm lets go of everything and makes sure that the program still does its job. All follows from the seed.
#pragma once

#include <cstdio>
#include <map>
#include <set>

#include "storm/program.h"
#include "support/random.h"

namespace quillane::app {

class Storm final : public Program {
public:
    /// For each screen, list and dialog of the edition, after how many events it showed.
    using Visits = std::map<std::string_view, int>;

    Storm(int seed, Visits& visits);

    /// Throws an Error at the first fault.
    void blow(int eventCount);

    /// Whether each event is printed before it is sent.
    bool isTraced = false;

private:
    struct EventKind {
        void (Storm::*send)();
        int weight;
    };
    /// A drive that ended on an obstacle.
    struct Crash {
        SerializableRecording recording; // without its name
        Point contact;
    };
    static const EventKind EVENT_KINDS[];

    // The events: storm_events.cpp
    void makeFiles();
    void putFile(const std::string& name, ByteView contents);
    void takeHeadStart();
    void gust(int eventCount);
    void clickControl();
    void clickAnywhere();
    void usePointer();
    void dragAcross();
    void tapKey();
    void holdKey();
    void typeText();
    void turnWheel();
    void loseFocus();
    void resize();
    void wait();
    void driveOn();
    void changeHost();
    void changeFile();
    void restartProgram();
    Point somewhere();
    Point onControl();

    template <class... Pieces>
    void tell(const Pieces&... pieces) {
        if (isTraced) std::puts(concat(eventNumber_, ": ", pieces...).c_str());
    }

    // The checks: storm.cpp
    void afterEvent();
    void noteVisits();
    void noteCrash();
    void collectExports();
    void calmDown();
    void checkDriving();
    void checkReplays();
    void checkRestart();

    Random random_;
    Visits& visits_;
    int eventNumber_ = 0;
    std::vector<hosts::ViewItem> shown_; // since the last event
    std::map<std::string, int> clickCounts_;
    std::set<PointerId> pressed_;
    std::map<PointerId, Point> places_;
    std::string folder_; // the host's documents
    std::vector<std::string> picks_;
    int fileCount_ = 0;

    std::map<int, std::shared_ptr<const SerializableRecording>> played_; // by slot
    std::vector<Crash> crashes_;
    bool isDriveOnUsualStage_ = true;
};

} // namespace quillane::app
