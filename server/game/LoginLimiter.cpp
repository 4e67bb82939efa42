#include "game/LoginLimiter.h"

namespace qxs {

int LoginLimiter::Recent(FailureMap& map, const std::string& key, int64_t now) const {
    auto found = map.find(key);
    if (found == map.end()) return 0;
    Failures& failures = found->second;
    while (!failures.empty() && failures.front() <= now - limits_.windowSeconds)
        failures.pop_front();
    const int count = static_cast<int>(failures.size());
    if (count == 0) map.erase(found);
    return count;
}

bool LoginLimiter::Allowed(const std::string& cloudId, const std::string& address, int64_t now) {
    std::lock_guard lock(mutex_);
    return Recent(byId_, cloudId, now) < limits_.perId &&
           Recent(byAddress_, address, now) < limits_.perAddress;
}

void LoginLimiter::RecordFailure(const std::string& cloudId, const std::string& address,
                                 int64_t now) {
    std::lock_guard lock(mutex_);
    byId_[cloudId].push_back(now);
    byAddress_[address].push_back(now);
}

void LoginLimiter::RecordSuccess(const std::string& cloudId) {
    std::lock_guard lock(mutex_);
    byId_.erase(cloudId);
}

}  // namespace qxs
