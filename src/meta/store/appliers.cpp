/*
 * Dresses the mother, the baby and the nursery in the items that the saved game marks as chosen.
 * Each handler's onCreate takes its lists of models or pictures from the Catalogue; its
 * UpdatingThings then asks selected for one index after another and calls the matching Change
 * method. Those end in ChangeItem, which swaps a model under an anchor, or in ChangeSkin, which
 * restyles materials by name. Until onCreate has filled the lists, no model or picture can be
 * applied.
 */
#include "meta/store/appliers.h"

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

namespace bloom {

REGISTER_COMPONENT(MotherInGameApparel)
REGISTER_COMPONENT(BabyInGameApparel)
REGISTER_COMPONENT(MotherApparelHandler)
REGISTER_COMPONENT(BabyApparelHandler)
REGISTER_COMPONENT(FurnitureHandler)
REGISTER_COMPONENT(MotherStoreHandler)

namespace {

constexpr int gameplayScene1 = 1, gameplayScene2 = 2;

bool inFirstGameplayScenes(const World& world) {
    return world.sceneIndex() == gameplayScene1 || world.sceneIndex() == gameplayScene2;
}

}  // namespace

bool Applier::selected(std::string_view key, int index) const {
    const auto* saved = world().findService<Preferences>();  // none for a model on its own, with no saved game
    // The index goes into the key twice: "motherRing" with 3 reads "motherRing33". Only a stored 1
    // counts as chosen.
    return saved && saved->getInt(fmt::format("{0}{1}{1}", key, index)) == 1;
}

void Applier::ChangeItem([[maybe_unused]] ItemType a, int index, [[maybe_unused]] const OptionalRef<Object>& tempItem,
                         Ref<Object>& loadedItem, [[maybe_unused]] std::string_view playerPref,
                         const std::vector<std::string>& prefabPaths, const Anchors& objTransforms) {
    // A negative index becomes a huge unsigned number and fails the bounds test, so a wrong index
    // leaves the worn item as it is.
    const auto at = std::size_t(index);
    if (objTransforms.empty() || at >= prefabPaths.size()) return;
    // Items beyond the last anchor share it: with two anchors, index 5 uses anchor 1.
    const OptionalRef<Object>& anchor = objTransforms[std::min(at, objTransforms.size() - 1)];
    if (!anchor) return;
    // The old item goes before the empty path is tested, so choosing an item without a model takes
    // off the one worn.
    if (loadedItem) {
        if (inGame) log::info("current{}", loadedItem->name);
        loadedItem->hide();
        loadedItem->destroy();
        loadedItem = nullptr;
    }
    const std::string& model = prefabPaths[at];
    if (model.empty()) return;  // an item of nothing to wear, as no glasses
    Object& worn = anchor->addChild(model.substr(model.rfind('/') + 1));
    addModel(worn, modelNamed(world(), model));
    // Remembered so that the next change can remove it; otherwise models would pile up on the
    // anchor.
    loadedItem = &worn;
}

// The picture goes on the one material; the colours that the catalogue gives the item go on all of theirs, so that a
// skin tone also colours the lips and lids that go with it, and a finish its trim.
void Applier::ChangeSkin(int texIndex, const std::string& material, const std::vector<std::string>& textureSkinsPaths,
                         std::string_view playerPref) {
    const Catalogue& catalogue = world().system<Catalogue>();
    const auto at = std::size_t(texIndex);
    if (at >= catalogue.category(playerPref).products.size()) return;
    for (const auto& [name, tint] : catalogue.product({playerPref, texIndex}).tints) restyle(world(), name).tint = tint;
    // An item beyond the end of this list still gets its colours, and the material keeps its
    // picture.
    if (at >= textureSkinsPaths.size()) return;
    // An empty path sets an empty picture, so the texture of the item before it does not remain.
    newTexture = textureSkinsPaths[at].empty() ? Picture() : pictureNamed(world(), textureSkinsPaths[at]);
    restyle(world(), material).picture = newTexture;
}

// The mother's jewellery

void MotherJewellery::onCreate() {
    const Catalogue& catalogue = world().system<Catalogue>();
    braceletPrefabPaths = catalogue.models("motherBracelet");
    watchPrefabPaths = catalogue.models("motherWatch");
    ringPrefabPaths = catalogue.models("motherRing");
}

void MotherJewellery::ChangeBracelet(int index) {
    ChangeItem(ItemType::bracelet, index, {}, loadedBracelet, "motherBracelet", braceletPrefabPaths,
               braceletTransforms);
}

void MotherJewellery::ChangeWatch(int index) {
    ChangeItem(ItemType::watch, index, {}, loadedWatch, "motherWatch", watchPrefabPaths, watchesTransform);
}

void MotherJewellery::ChangeRing(int index) {
    ChangeItem(ItemType::rings, index, {}, loadedRing, "motherRing", ringPrefabPaths, ringTransforms);
}

void MotherJewellery::putOnJewellery() {
    // If several bracelets are marked, each is put on in turn and the highest index has the last
    // word, as ChangeItem replaces the one before.
    for (int index = 0; index < Catalogue::mostItems; ++index) {
        if (selected("motherBracelet", index)) ChangeBracelet(index);
        if (selected("motherWatch", index)) ChangeWatch(index);
        // Only a MotherApparelHandler has skin tones to change; for another kind of
        // MotherJewellery the cast gives null and the step is passed over.
        if (auto* store = dynamic_cast<MotherApparelHandler*>(this); store && selected("motherSkins", index))
            store->ChangeMotherSkinTone(index);
    }
    for (int index = 0; index < Catalogue::mostItems - 1; ++index)
        if (selected("motherRing", index)) ChangeRing(index);
}

void MotherApparelHandler::onCreate() {
    // Without the base call the jewellery lists would stay empty, and ChangeItem would return
    // without putting anything on.
    MotherJewellery::onCreate();
    const Catalogue& catalogue = world().system<Catalogue>();
    // One category gives three lists, one for each material, and the same index serves all three
    // in ChangeMotherSkinTone.
    motherBodyMatPaths = catalogue.pictures("motherSkins", motherBodyMat);
    motherHandsMatPaths = catalogue.pictures("motherSkins", motherHandsMat);
    motherInGameHandsMatPaths = catalogue.pictures("motherSkins", motherInGameHandsMat);
}

void MotherApparelHandler::UpdatingThings() {
    // In scenes 1 and 2 the MotherInGameApparel, if there is one, is brought up to date before
    // this component's own jewellery.
    if (const auto story = world().instance<MotherInGameApparel>(); story && inFirstGameplayScenes(world()))
        story->UpdatingThings();
    putOnJewellery();
}

void MotherApparelHandler::ChangeMotherSkinTone(int index) {
    // Each call also sets the item's tints; the repeats change nothing, since the values are the
    // same.
    ChangeSkin(index, motherBodyMat, motherBodyMatPaths, "motherSkins");
    ChangeSkin(index, motherHandsMat, motherHandsMatPaths, "motherSkins");
    ChangeSkin(index, motherInGameHandsMat, motherInGameHandsMatPaths, "motherSkins");
}

// The baby

void BabyGlassesApplier::onCreate() { glassesPrefabPaths = world().system<Catalogue>().models("babyGlasses"); }

void BabyGlassesApplier::ChangeGlasses(int index) {
    ChangeItem(ItemType::glasses, index, {}, loadedGlasses, "babyGlasses", glassesPrefabPaths, glassesTransform);
}

void BabyGlassesApplier::putOnGlasses() {
    for (int index = 0; index < Catalogue::mostItems; ++index)
        if (selected("babyGlasses", index)) ChangeGlasses(index);
}

void BabyApparelHandler::onCreate() {
    BabyGlassesApplier::onCreate();
    const Catalogue& catalogue = world().system<Catalogue>();
    babyBodyTexSkinsPaths = catalogue.pictures("babySkin", babyBodyMat);
    babyFaceTexSkinsPaths = catalogue.pictures("babySkin", babyFaceMat);
    babyEyeColorPahs = catalogue.pictures("babyEyes", babyEyeColorMat);
    // Despite the name these are pictures for one material, which is why ChangeSkin and not
    // ChangeItem applies them.
    feederPrefabPaths = catalogue.pictures("babyFeeder", feederMat);
}

void BabyApparelHandler::UpdatingThings() {
    if (const auto story = world().instance<BabyInGameApparel>(); story && inFirstGameplayScenes(world()))
        story->UpdatingThings();
    putOnGlasses();
    for (int index = 0; index < Catalogue::mostItems; ++index)
        if (selected("babySkin", index)) ChangeBabyTone(index);
    for (int index = 0; index < Catalogue::mostItems; ++index)
        if (selected("babyEyes", index)) ChangeBabyEyeColor(index);
    for (int index = 0; index < Catalogue::mostItems - 1; ++index)
        if (selected("babyFeeder", index)) ChangeBabyFeederColor(index);
}

void BabyApparelHandler::ChangeBabyTone(int index) {
    // Body and face take the same index, so that both show one skin.
    ChangeSkin(index, babyBodyMat, babyBodyTexSkinsPaths, "babySkin");
    ChangeSkin(index, babyFaceMat, babyFaceTexSkinsPaths, "babySkin");
}

void BabyApparelHandler::ChangeBabyEyeColor(int index) {
    ChangeSkin(index, babyEyeColorMat, babyEyeColorPahs, "babyEyes");
}

void BabyApparelHandler::ChangeBabyFeederColor(int index) {
    ChangeSkin(index, feederMat, feederPrefabPaths, "babyFeeder");
}

// The nursery

void FurnitureHandler::onCreate() {
    const Catalogue& catalogue = world().system<Catalogue>();
    changingTMatPaths = catalogue.pictures("dChangingTable", changingTableMat);
    // The crib, wardrobe and study lists hold pictures too, whatever their names say.
    cribPrefabPaths = catalogue.pictures("dCrib", cribMat);
    wardrobePrefabPaths = catalogue.pictures("dCupboard", wardrobeMat);
    studyPrefabPaths = catalogue.pictures("dStudyTable", studyMat);
}

// As many as the store has changing tables: every finish comes in each of the four.
void FurnitureHandler::UpdatingThings() {
    const int finishes = int(world().system<Catalogue>().category("dChangingTable").products.size());
    for (int index = 0; index < finishes; ++index) {
        // Each piece has its own key, so the crib can have another finish than the table. An index
        // past a piece's own products is turned away in ChangeSkin.
        if (selected("dChangingTable", index)) ChangeTableMat(index);
        if (selected("dCrib", index)) ChangeCribMat(index);
        if (selected("dCupboard", index)) ChangeWardrobeMat(index);
        if (selected("dStudyTable", index)) ChangeStudyMat(index);
    }
}

void FurnitureHandler::ChangeTableMat(int index) {
    ChangeSkin(index, changingTableMat, changingTMatPaths, "dChangingTable");
}
void FurnitureHandler::ChangeCribMat(int index) { ChangeSkin(index, cribMat, cribPrefabPaths, "dCrib"); }
void FurnitureHandler::ChangeWardrobeMat(int index) {
    ChangeSkin(index, wardrobeMat, wardrobePrefabPaths, "dCupboard");
}
void FurnitureHandler::ChangeStudyMat(int index) { ChangeSkin(index, studyMat, studyPrefabPaths, "dStudyTable"); }

void applyStoreChoices(World& world) {
    // This can be run again after a new choice: a model is replaced, not doubled, and the
    // materials are simply set anew.
    for (Applier* applier : world.findAll<Applier>()) applier->UpdatingThings();
}

}  // namespace bloom
