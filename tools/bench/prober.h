// Runs the probes of one edition, each in a fresh process, on a store of their own.
#pragma once

#include <string>

#include "hosts/headless/temporary_folder.h"
#include "readings.h"

namespace quillane::bench {

class Prober {
public:
    explicit Prober(const std::string& edition);

    /// The probe's readings, and as "begun" the time just before its process was made. Throws an Error, with the
    /// end of the probe's log, if it fails.
    Readings run(std::string probe) const;

private:
    std::string program_;
    hosts::TemporaryFolder home_;
};

} // namespace quillane::bench
