#include "presentation/pool_destroyer.h"

namespace {
constexpr const char* kReturn = "Destroy";
}

void PoolDestroyer::OnEnable() {
  // A copy switched on again before its timer ran must live its full stretch from now.
  CancelInvoke(kReturn);
  Invoke(
      kReturn, [this] { Destroy(); }, kLifetime);
}

void PoolDestroyer::OnDisable() { CancelInvoke(kReturn); }

void PoolDestroyer::Destroy() { gameObject().SetActive(false); }
