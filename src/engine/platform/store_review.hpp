#pragma once
#include <memory>
#include <string>

#include "engine/time/routine.hpp"

namespace engine {

/// The store's in-app review service. On desktop a stand-in answers at once: it grants a flow and
/// reports the launch as done without showing anything, and logs that it was asked.
class StoreReview {
public:
  struct Operation : AsyncOperation {
    bool done = false;
    std::string error;  ///< empty on success
    bool success = false;
    std::string reviewInfo;
    bool isDone() const override { return done; }
  };

  static std::shared_ptr<Operation> RequestReviewFlow();
  static std::shared_ptr<Operation> LaunchReviewFlow(const std::string& reviewInfo);

  /// Tests make the service fail.
  static void SetFailure(std::string requestError, std::string launchError);
};

}  // namespace engine
