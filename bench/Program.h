#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tilewyrm {

/// A process that runs beside the benchmark for as long as this lives. Its output is thrown away.
class Program {
public:
    explicit Program(std::vector<std::string> command);
    /// Asks it to end, and waits until it has.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// The path of one of the game's programs.
    static std::string Built(const std::string& name);

    /// The processor time that all its threads have used so far.
    double CpuSeconds() const;
    double PeakMebibytes() const;

private:
    pid_t id = 0;
};

/// The memory that this process holds now.
double ResidentMebibytes();

}  // namespace tilewyrm
