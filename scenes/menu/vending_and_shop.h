#pragma once
// The menu's vending screen and gold shop, with their front-page buttons.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

// The whole of it, on the menu canvas: the shop page, then the vending screen over every page.
void BuildVendingAndShop(engine::Scene& scene, engine::Transform& canvas);
// The shop page (hidden at load); the returned object is what the front page shows.
engine::Transform& BuildShopPanel(engine::Scene& scene, engine::Transform& canvas);
// "Panel_VendingMachine", active at load: the machine's creation hides it.
engine::Transform& BuildVendingScreen(engine::Scene& scene, engine::Transform& canvas);
