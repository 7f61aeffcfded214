#include "content/bundle_progress_view.h"

#include <algorithm>

#include "content/custom_resources_manager_asset_bundles.h"

using Loader = CustomResourcesManagerAssetBundles;

void BundleProgressView::Awake() {
  if (panel) panel->SetActive(false);
  Loader::loadingProgress.Add(this, &BundleProgressView::OnProgress);
  Loader::loadingSpeed.Add(this, &BundleProgressView::OnSpeed);
  Loader::loadingTime.Add(this, &BundleProgressView::OnTime);
}

void BundleProgressView::OnDestroy() {
  Loader::loadingProgress.Remove(this, &BundleProgressView::OnProgress);
  Loader::loadingSpeed.Remove(this, &BundleProgressView::OnSpeed);
  Loader::loadingTime.Remove(this, &BundleProgressView::OnTime);
}

void BundleProgressView::OnProgress(float progress) {
  if (panel && !panel->activeSelf()) panel->SetActive(true);
  if (fill) fill->anchorMax.x = std::clamp(progress, 0.0f, 1.0f);
}

void BundleProgressView::OnSpeed(std::string speed) {
  if (speedText) speedText->text = std::move(speed);
}

void BundleProgressView::OnTime(std::string time) {
  if (timeText) timeText->text = std::move(time);
}
