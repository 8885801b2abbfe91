#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Analytics {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~Analytics() = default;
    virtual std::string problem() = 0;  // why the service cannot be used; empty when it can
    virtual void send(const std::string& event, const Parameters& parameters) = 0;
};

// One line of JSON for each event, in a file that stays on this machine.
std::unique_ptr<Analytics> makeAnalyticsFile(const std::string& file);

class RecordingAnalytics : public Analytics {
public:
    std::string reportedProblem;
    std::vector<std::string> events;

    std::string problem() override { return reportedProblem; }
    void send(const std::string& event, const Parameters&) override { events.push_back(event); }
};

}  // namespace engine
