// The launcher's built-in pictures: stored compressed, they give exactly the pixels of the
// checked-in files, and each is decoded when its page first shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "launcher/EmbeddedPictures.h"
#include "tests/launcher/LauncherFixture.h"
#include "vcl/PictureLoader.h"

namespace {

const std::filesystem::path kAssets =
    std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "assets";

TEST(EmbeddedPictures, GiveExactlyThePixelsOfTheCheckedInFiles) {
  for (const char* name :
       {"fond_accueil.bmp", "fond_orvexpci.bmp", "glyph_logiciels.bmp", "glyph_logiciels_over.bmp",
        "glyph_orvexpci.bmp", "glyph_orvexpci_over.bmp", "glyph_catalogue.bmp",
        "glyph_catalogue_over.bmp", "label_dll.bmp", "label_dll_over.bmp", "label_pilote.bmp",
        "label_pilote_over.bmp", "exemple.jpg", "install.ico"}) {
    const backend::Pixels today = LoadPictureFile((kAssets / name).string());
    const TBitmap bitmap = EmbeddedBitmap(name);
    const backend::Pixels& embedded = bitmap.Pixels();
    ASSERT_EQ(embedded.width, today.width) << name;
    ASSERT_EQ(embedded.height, today.height) << name;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < today.argb.size(); ++i)
      differing += embedded.argb[i] != today.argb[i];
    EXPECT_EQ(differing, 0u) << name << ": pixels unlike the checked-in file's";
  }
}

class PictureDecodingTest : public LauncherTest {
 protected:
  PictureDecodingTest() {
    WriteCatalogue("[ORVEX_PCI]\r\nSetup=OrvexPCI\\InstallDLL.exe\r\n");
    Start();
    form_->Show();
    ui::Frame(*form_);
  }
};

TEST_F(PictureDecodingTest, TheCardPagesPicturesWaitForThatPage) {
  EXPECT_TRUE(form_->ImageFond->Picture().Bitmap().Decoded());
  EXPECT_FALSE(form_->ImageFondOrvexPCI->Picture().Bitmap().Decoded());
  EXPECT_FALSE(form_->BoutonDLL->Glyph().Decoded());
  EXPECT_FALSE(form_->BoutonLogiciels->BitmapOver().Decoded());  // until the mouse comes
  ui::Click(form_->BoutonOrvexPCI);
  ui::Frame(*form_);
  EXPECT_TRUE(form_->ImageFondOrvexPCI->Picture().Bitmap().Decoded());
  EXPECT_TRUE(form_->BoutonDLL->Glyph().Decoded());
}

}  // namespace
