#pragma once
// Which device family the game runs on. Some services use one identifier per family; every build
// made here runs on a desktop and answers Other. Tests may set another.
namespace engine {

enum class PlatformKind { Android, IPhone, Other };

class PlatformIdentity {
 public:
  PlatformKind kind() const { return kind_; }
  void Set(PlatformKind kind) { kind_ = kind; }

 private:
  PlatformKind kind_ = PlatformKind::Other;
};

}  // namespace engine
