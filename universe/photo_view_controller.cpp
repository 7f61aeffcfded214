#include "universe/photo_view_controller.h"

#include "catalogue/record_lookup.h"
#include "engine/content/instantiate.h"
#include "engine/core/log.h"

void PhotoViewController::SetModel(const std::shared_ptr<AbstractSpaceObject>& object) {
  View::SetModel(object);
  Init();
}

void PhotoViewController::Init() {
  const PhotoContainer* found = FindRecord(allPhotoData, model.get());
  container = found ? std::optional<PhotoContainer>(*found) : std::nullopt;
  EnableTargetBtn(container.has_value());
  if (container) CreatePhoto();
  // An object without photos must not keep showing the strip of the one before.
  bool empty = !container || container->GetPhotoCount() == 0;
  if (empty && view && view->activeSelf()) ClosePanel();
}

void PhotoViewController::EnableTargetBtn(bool status) {
  if (photoBtn) photoBtn->SetActive(status && container && container->GetPhotoCount() > 0);
}

void PhotoViewController::CreatePhoto() {
  ClearPanel();
  const auto& thumbnails = container->GetThumbnails();
  for (size_t i = 0; i < thumbnails.size(); ++i) {
    engine::GameObject* copy = engine::Instantiate(photoViewPrefab, rootRect.get());
    auto* panel = copy ? copy->GetComponent<SmallPhotoPanel>() : nullptr;
    if (!panel) {
      engine::Debug::LogError("PhotoViewController on '" + gameObject()->name() +
                              "': the thumbnail template carries no SmallPhotoPanel.");
      if (copy) engine::Destroy(copy);
      return;
    }
    panel->SetPhoto(thumbnails[i], int32_t(i));
    panel->OnSelectIdPhoto.Add(this, &PhotoViewController::ShowBigPhoto);
    photoViews.push_back(copy);
  }
}

void PhotoViewController::ClearPanel() {
  for (const engine::Ref<engine::GameObject>& thumbnail : photoViews) {
    if (!thumbnail) continue;
    if (auto* panel = thumbnail->GetComponent<SmallPhotoPanel>())
      panel->OnSelectIdPhoto.Remove(this, &PhotoViewController::ShowBigPhoto);
    engine::Destroy(thumbnail.get());
  }
  photoViews.clear();
}

void PhotoViewController::ShowBigPhoto(int32_t id) {
  if (bigPhotoViewController && container) bigPhotoViewController->OpenPanel(id, *container);
}

void PhotoViewController::OpenPanel() {
  if (view) view->SetActive(true);
  onOpenPanel.Raise();
}

void PhotoViewController::ClosePanel() {
  if (view) view->SetActive(false);
  onHidePanel.Raise();
}

// The thumbnails outlive no gallery: their handlers point at this one.
void PhotoViewController::OnDestroy() { ClearPanel(); }
