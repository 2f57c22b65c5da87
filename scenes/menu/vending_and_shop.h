#pragma once
// The menu's vending screen and gold shop, with their front-page buttons.
namespace engine {
class Scene;
class Transform;
}  // namespace engine
struct MenuParts;
class HomeManager;

// The whole of it: the shop inside the home screen's shop page, the vending screen over every
// page on the menu canvas, and its VENDING door on the front page.
void BuildVendingAndShop(MenuParts& parts, engine::Transform& canvas);
// The gold shop, filling the home screen's shop page; its CLOSE hides the page.
void BuildShopPanel(engine::Scene& scene, engine::Transform& page, HomeManager& home);
// "Panel_VendingMachine", active at load: the machine's creation hides it.
engine::Transform& BuildVendingScreen(engine::Scene& scene, engine::Transform& canvas);
