#pragma once
#include <string>

namespace rv {

// The online games service as the game reports to it (the service controller implements it and
// makes itself current). Reports are fire and forget: results are never looked at.
class OnlineGamesService {
public:
    virtual ~OnlineGamesService() = default;
    virtual void UnlockAchivement(const std::string& id) = 0;
    virtual void IncrementAchivement(const std::string& id, int amount) = 0;

    // The service reports go to: the one set by SetCurrent, else a process-wide recorder.
    static OnlineGamesService& Current();
    // Not owned; nullptr goes back to the recorder. Returns the previous one (nullptr if that
    // was the recorder).
    static OnlineGamesService* SetCurrent(OnlineGamesService* service);
};

}  // namespace rv
