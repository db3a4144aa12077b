#pragma once
#include <string>
#include <vector>

#include "bot/BotRun.h"

namespace rv {

// Presses menu buttons by what they say, in order, as a player reads and clicks them: it waits
// for each button to show (fades, sign-in), clicks its centre, and gives the screen a moment
// before the next. A first run's language question is answered with English on the way.
class MenuPilot {
public:
    static constexpr float kPause = 0.5f;  // s between two clicks

    void Start(std::vector<std::string> labels);
    // A question that may come up on the way: while `showing` is on screen, `button` answers it.
    void AddAnswer(std::string showing, std::string button);
    // One frame; true once the last button was pressed.
    bool Frame(BotFrame& f);
    bool done() const { return next_ >= labels_.size(); }
    std::string waitingFor() const;

private:
    struct Answer {
        std::string showing;
        std::string button;
    };

    std::vector<Answer> answers_{{"LANGUAGE", "English"}};
    std::vector<std::string> labels_;
    std::size_t next_ = 0;
    float wait_ = 0.0f;
};

}  // namespace rv
