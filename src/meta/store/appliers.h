// These put the store's items on the models. Jewellery and glasses hang on anchors of one person; colours and patterns
// go on materials by name, and so change every model that has them, in the store and in the story alike.
#pragma once

#include "engine/render/picture.h"
#include "meta/store/catalogue.h"

namespace bloom {

// The kind of a worn model: the mother's are 0 to 2, the baby's glasses 0.
enum class ItemType { bracelet = 0, rings = 1, watch = 2, glasses = 0 };

// An anchor list shorter than the category serves its last anchor to the rest; an empty entry wears nothing.
using Anchors = std::vector<OptionalRef<Object>>;

class Applier : public Component {
public:
    SCENE_OPERATIONS(UpdatingThings)

    virtual void UpdatingThings() = 0;  // back to what the player has chosen

    void ChangeItem(ItemType a, int index, const OptionalRef<Object>& tempItem, Ref<Object>& loadedItem,
                    std::string_view playerPref, const std::vector<std::string>& prefabPaths,
                    const Anchors& objTransforms);
    void ChangeSkin(int texIndex, const std::string& material, const std::vector<std::string>& textureSkinsPaths,
                    std::string_view playerPref);

    Picture newTexture;  // the last picture put on

protected:
    bool selected(std::string_view key, int index) const;  // and so to be put on
    // In the story the old model goes before the new one comes, and says which it was.
    bool inGame = false;

private:
    void onEnable() override { UpdatingThings(); }
};

// The mother's jewellery, on the store's hand or on her in the story.
class MotherJewellery : public Applier {
public:
    Anchors braceletTransforms, watchesTransform, ringTransforms;
    SCENE_FIELDS(braceletTransforms, watchesTransform, ringTransforms)
    SCENE_OPERATIONS_AFTER(Applier, ChangeBracelet, ChangeWatch, ChangeRing)

    std::vector<std::string> braceletPrefabPaths, watchPrefabPaths, ringPrefabPaths;
    Ref<Object> loadedBracelet, loadedWatch, loadedRing;

    void ChangeBracelet(int index);
    void ChangeWatch(int index);
    void ChangeRing(int index);

protected:
    void onCreate() override;
    void putOnJewellery();
};

class MotherInGameApparel : public MotherJewellery {
public:
    MotherInGameApparel() { inGame = true; }
    void UpdatingThings() override { putOnJewellery(); }
};

// The three below belong to the store: they dress its preview models, and through the shared materials the story's.
class MotherApparelHandler : public MotherJewellery {
public:
    std::string motherBodyMat, motherHandsMat, motherInGameHandsMat;  // material names
    SCENE_FIELDS_AFTER(MotherJewellery, motherBodyMat, motherHandsMat, motherInGameHandsMat)
    SCENE_OPERATIONS_AFTER(MotherJewellery, ChangeMotherSkinTone)

    std::vector<std::string> motherBodyMatPaths, motherHandsMatPaths, motherInGameHandsMatPaths;

    void UpdatingThings() override;
    void ChangeMotherSkinTone(int index);

private:
    void onCreate() override;
};

// The baby's glasses, in the store or in the story.
class BabyGlassesApplier : public Applier {
public:
    Anchors glassesTransform;
    SCENE_FIELDS(glassesTransform)
    SCENE_OPERATIONS_AFTER(Applier, ChangeGlasses)

    std::vector<std::string> glassesPrefabPaths;
    Ref<Object> loadedGlasses;

    void ChangeGlasses(int index);

protected:
    void onCreate() override;
    void putOnGlasses();
};

class BabyInGameApparel : public BabyGlassesApplier {
public:
    BabyInGameApparel() { inGame = true; }
    void UpdatingThings() override { putOnGlasses(); }
};

class BabyApparelHandler : public BabyGlassesApplier {
public:
    std::string babyBodyMat, babyFaceMat, babyEyeColorMat, feederMat;  // material names
    SCENE_FIELDS_AFTER(BabyGlassesApplier, babyBodyMat, babyFaceMat, babyEyeColorMat, feederMat)
    SCENE_OPERATIONS_AFTER(BabyGlassesApplier, ChangeBabyTone, ChangeBabyEyeColor, ChangeBabyFeederColor)

    std::vector<std::string> babyBodyTexSkinsPaths, babyFaceTexSkinsPaths, babyEyeColorPahs, feederPrefabPaths;

    void UpdatingThings() override;
    void ChangeBabyTone(int index);
    void ChangeBabyEyeColor(int index);
    void ChangeBabyFeederColor(int index);

private:
    void onCreate() override;
};

class FurnitureHandler : public Applier {
public:
    std::string changingTableMat, cribMat, wardrobeMat, studyMat;  // material names
    SCENE_FIELDS(changingTableMat, cribMat, wardrobeMat, studyMat)
    SCENE_OPERATIONS_AFTER(Applier, ChangeTableMat, ChangeCribMat, ChangeWardrobeMat, ChangeStudyMat)

    std::vector<std::string> changingTMatPaths, cribPrefabPaths, wardrobePrefabPaths, studyPrefabPaths;

    void UpdatingThings() override;
    void ChangeTableMat(int index);
    void ChangeCribMat(int index);
    void ChangeWardrobeMat(int index);
    void ChangeStudyMat(int index);

private:
    void onCreate() override;
};

// Marks the store's mother; it does nothing.
class MotherStoreHandler : public Component {};

// Every applier that is shown. Hidden ones catch up when they are.
void applyStoreChoices(World& world);

}  // namespace bloom
