#pragma once
// An object that rolls or flies along a lane toward the fighter during an obstacle run. It moves
// itself, and settles every contact with the fighter's boxes and hitboxes by their tag: it hurts,
// is blocked, parried, broken, or kicked back at the bag after a parry.
#include <string>
#include <string_view>

#include "stage/obstacle.h"

class Barrel : public Obstacle {
 public:
  static constexpr float kBudget = 29;  // the drift spends 0.1 of it per moving frame

  // Obstacle types; the templates carry 0, 1, 2, 4, 7, 8, 9 and 11.
  static constexpr int kLoot = 0;
  static constexpr int kStickCarrier = 1;
  static constexpr int kDodgeBall = 2;
  static constexpr int kIceBlock = 4;
  static constexpr int kLight = 6;
  static constexpr int kRightBall = 7;
  static constexpr int kLowBall = 8;
  static constexpr int kSlipper = 9;
  static constexpr int kHealing = 11;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

  void UpdateHealth();
  void DestroyBarrel();
  void DestroyBarrelOnHead();
  void DestroyBarrel2();
  void ParrydDodgeBall();
  void MoveBarrel1(int type);

  void ParrydTarget();
  void ParrydTarget2();
  void ParrydSlipper();
  void ParrydLowTarget();

  Barrel() : Obstacle(kBudget) {}

  float count = 0;  // shared by every flight of the object, never reset
  bool collidedRight = false;
  bool parrydDodgeBallBl = false;
  bool broken = false;

 private:
  // barrel.cpp: set-up and the straight runs.
  void DrawSpeed();
  void StartDrift();
  engine::Routine KickedBall();
  engine::Routine GradualDownScale();
  void SetTapKind(int kind);

  // barrel_contacts.cpp
  bool HurtRow(std::string_view tag);
  bool HitRow(std::string_view tag);
  void ParryRow(std::string_view tag);
  void HurtFighter(bool throughLeftBox);
  void Break(bool onHead);
  void ParryCommon(int sparkPoint);
  void SetCollider(bool on);
  void Trigger(std::string_view name);

  // barrel_flights.cpp
  struct Curve {
    engine::Vec2 a, b;
    float rate, limit;
  };
  engine::Routine Flight(Curve curve);
  engine::Routine ParrydDodgeBallCor2();
  engine::Routine ParrydDodgeBallCor3();
  engine::Routine ParrydSlipperCor();
  engine::Routine ParrydDodgeBallLowCor();
  engine::Routine ParrydDodgeBallCor();
  engine::Routine DestroyedDodgeBallCor();
  engine::Routine TouchWindow();
  engine::Routine TurnParryColliderOffNON(float seconds);

  engine::RoutineHandle drift_;
};
