/*
 * Checks that a newly constructed image service holds exactly one 16 by 16 picture, with an alpha
 * channel.
 */
#include "svc.img.h"

#include <gtest/gtest.h>

TEST(ImgService, HoldsTheCalendarSettingsPictureAtSixteenBySixteen)
{
  const TsvcImg service;
  EXPECT_EQ(service.x16.Size, QSize(16, 16));
  ASSERT_EQ(service.x16.Count(), 1);
  const QImage& picture = service.x16.Images[0];
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(16, 16));
  EXPECT_TRUE(picture.hasAlphaChannel());
}
