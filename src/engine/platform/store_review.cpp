/*
 * Answers both review calls with operations that are already done, each carrying the error text
 * SetFailure last stored for it, empty by default.
 */
#include "engine/platform/store_review.hpp"

#include "engine/log/log.hpp"

namespace engine {
namespace {
std::string gRequestError, gLaunchError;
}

std::shared_ptr<StoreReview::Operation> StoreReview::RequestReviewFlow() {
  auto op = std::make_shared<Operation>();
  op->done = true;
  op->error = gRequestError;
  op->reviewInfo = "desktop";
  Log::Info("Store review: flow requested (desktop stand-in)");
  return op;
}

std::shared_ptr<StoreReview::Operation> StoreReview::LaunchReviewFlow(const std::string& reviewInfo) {
  auto op = std::make_shared<Operation>();
  op->done = true;
  op->error = gLaunchError;
  // An empty reviewInfo also fails the launch, but leaves the error empty, so callers must check
  // success.
  op->success = op->error.empty() && !reviewInfo.empty();
  return op;
}

void StoreReview::SetFailure(std::string requestError, std::string launchError) {
  gRequestError = std::move(requestError);
  gLaunchError = std::move(launchError);
}

}  // namespace engine
