#pragma once

// Projects taking turns by weight across a session.

#include <optional>
#include <string>
#include <vector>

namespace gw {

// A focus project with its rotation weight (less 0.5, normal 1, more 2; 0 or below leaves the
// rotation).
struct FocusProject {
    std::string id;
    double weight = 1;

    bool operator==(const FocusProject&) const = default;
};

// Smooth weighted round-robin: weights 2 and 1 give A, B, A, A, B, A rather than A, A, B, so a
// heavier project never runs twice in a row when it need not.
class Rotation {
public:
    explicit Rotation(const std::vector<FocusProject>& focusProjects);

    // The next project id, or nullopt when no project has a weight above 0.
    std::optional<std::string> next();

private:
    struct Entry {
        std::string id;
        double weight;
        double credit;
    };
    std::vector<Entry> entries_;
    double totalWeight_ = 0;
};

Rotation makeRotation(const std::vector<FocusProject>& focusProjects);

// The project that has had the smallest share of the given work blocks, for one block added by
// hand.
std::optional<std::string> leastServedProject(const std::vector<FocusProject>& focusProjects,
                                              const std::vector<std::string>& usedProjectIds);

} // namespace gw
