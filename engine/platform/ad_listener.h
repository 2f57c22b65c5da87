#pragma once
// The receiver of the ad service's notices. A component implements it and registers itself with
// AdService::SetListener; every notice arrives in the service-dispatch phase of a later frame.
#include <string>

namespace engine {

enum class ShowResult { Finished, Skipped, Failed };
const char* ToString(ShowResult result);

class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnAdReady(const std::string& /*placement*/) {}
  virtual void OnAdError(const std::string& /*message*/) {}
  virtual void OnAdStart(const std::string& /*placement*/) {}
  virtual void OnAdFinished(const std::string& placement, ShowResult result) = 0;
};

}  // namespace engine
