// The web page's address: kosmiran-shot's option names as name=value pairs,
// the values checked by the same table, and the address of a view read back.
#include "web/address.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One address takes in most forms a pair can have: a negative year, %XX escapes in values (%2D is
// the minus of -20, %20 a space), switches without a value, and the empty pair between two
// ampersands, which is skipped.
TEST(WebAddress, ReadsTheViewThroughTheShotOptions) {
  web::PageView view;
  std::string error;
  // ASSERT rather than EXPECT: after a refusal the optionals read below could be empty.
  ASSERT_TRUE(web::view_from_address(
      "date=-500-03-21&time=17:30&utc-offset=+1&lat=48.2&lon=16.37&az=%2D20&el=35&find=Alpha%20Centauri&zoom=-2&figures&grid&&mode=18&precise",
      view, error))
      << error;
  const shot::ShotRequest& r = view.sky;
  ASSERT_TRUE(r.date && r.time && r.utc_offset_h && r.latitude_deg && r.longitude_deg && r.azimuth_deg && r.elevation_deg);
  EXPECT_EQ(r.date->year, -500);
  EXPECT_EQ(r.date->month, 3);
  EXPECT_EQ(r.time->hour * 100 + r.time->minute, 1730);
  EXPECT_EQ(*r.utc_offset_h, 1.0) << "a plus sign stays a plus sign";
  EXPECT_EQ(*r.azimuth_deg, -20.0);
  EXPECT_EQ(r.find, "Alpha Centauri");
  EXPECT_EQ(r.zoom_steps, -2);
  EXPECT_TRUE(*r.figures && *r.grid);
  // This tests whether the optionals are set, not what they hold: neither "labels" nor "no-labels"
  // was in the address, so the layer has no value at all.
  EXPECT_FALSE(r.labels || r.boxes || r.status) << "as the shipped settings have them";
  EXPECT_EQ(r.video_mode, 18);
  EXPECT_TRUE(r.precise);
  // The loop over pairs never runs for an empty address, so the view already filled above is left
  // as it is.
  EXPECT_TRUE(web::view_from_address("", view, error)) << "no address asks for nothing";
}

TEST(WebAddress, RefusesWhatNoViewHoldsInOneLine) {
  // Each address is paired with a piece of its message, not the whole of it. Some refusals are
  // easy to lose: 0x5A is 90 in hexadecimal and would be in range for a latitude, the Sun is a
  // known body but gets no box, and the digit 3 is missing from the keys for that reason.
  const struct {
    const char* address;
    const char* said;
  } cases[] = {
      {"date=2020-13-01", "address: date=2020-13-01: "},
      {"lat=95", "address: lat=95: a latitude from -90 to 90"},
      {"time=25:00", "address: time=25:00: a time as HH:MM"},
      {"colour=red", "address: colour is no name of a view"},
      {"frames=3", "address: frames has no place in a page's address"},
      {"output=x.png", "address: output has no place in a page's address"},
      {"grid=1", "address: grid is a switch and takes no value"},
      {"precise=yes", "address: precise is a switch and takes no value"},
      {"lat", "address: lat needs DEG"},
      {"find=%zz", "address: find=%zz: a broken %-escape"},
      {"find=ab%2", "a broken %-escape"},
      {"date=2020-01-01&lon=400", "address: lon=400: a longitude between -360 and 360"},
      // Control characters, which would cut the value or break the line,
      // shown escaped.
      {"find=Sirius%00garbage", "address: find=Sirius\\x00garbage: no value holds control characters"},
      {"find=Vega%0AVega", "address: find=Vega\\x0aVega: no value holds control characters"},
      {"gr%09id", "address: gr\\x09id: no value holds control characters"},
      {"find=Sir\tius", "address: find=Sir\\x09ius: no value holds control characters"},
      {"fi%7Fnd=Sirius", "address: fi\\x7fnd=Sirius: no value holds control characters"},
      {"lat=0x5A", "address: lat=0x5A: a latitude from -90 to 90"},
      {"list-places=Paris", "address: list-places has no place in a page's address"},
      // The link's own names.
      {"constellation=Canis", "address: constellation=Canis: a constellation's three-letter abbreviation"},
      {"box=Sun", "address: box=Sun: a planet: Mercury"},
      {"box=Moon", "a planet: Mercury"},
      {"keys=rq", "address: keys=rq: keys of the drawn map"},
      {"keys=3", "keys of the drawn map"},
  };
  // A new view and error for each case, so that no message can be left over from the case before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    web::PageView view;
    std::string error;
    EXPECT_FALSE(web::view_from_address(c.address, view, error));
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
    // A decoded %0A must reach the message as the four characters \x0a, never as a line break.
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(WebAddress, ARefusedLongValueIsQuotedOnlySoFar) {
  const std::string huge(10000, 'x');
  // Four ways to be refused: two options whose readers reject the value, a name that is unknown,
  // and a link-only name with a bad value. Each quotes at most 60 bytes and then the full length,
  // so "lat=" and its value end in "... (10004 characters)".
  for (const std::string& address : {"find=" + huge, "lat=" + huge, huge + "=1", "box=" + huge}) {
    web::PageView view;
    std::string error;
    EXPECT_FALSE(web::view_from_address(address, view, error));
    // The bound leaves room for the longest of these messages, the unknown name, which is followed
    // by the list of all names a view takes.
    EXPECT_LT(error.size(), 400u) << error.substr(0, 400);
    EXPECT_NE(error.find(" characters)"), std::string::npos) << error.substr(0, 400);
  }
}

TEST(WebAddress, AddressOfAViewReadsBackAsTheSameView) {
  web::PageView page;
  // A reference, so what is set through it lands in the page that address_of is given.
  shot::ShotRequest& view = page.sky;
  view.date = shot::CivilDate{-44, 3, 15};
  view.time = shot::ClockTime{6, 5, 9};
  view.utc_offset_h = -3.5;
  view.latitude_deg = -33.8688;
  view.longitude_deg = 151.2093;
  view.azimuth_deg = 187.25;
  view.elevation_deg = 12.5;
  view.zoom_steps = 3;
  view.labels = view.boxes = view.status = true;
  // Set to false, which is written as "no-figures". The grid is not set at all and so must not
  // appear in the address.
  view.figures = false;
  view.precise = true;
  page.constellation = "CMa";
  // An index into bodyname, written as the body's name: 4 is Jupiter.
  page.box_planet = 4;
  page.keys = "rsb5";
  const std::string address = web::address_of(page);
  // The whole text is compared, so this also fixes the order of the pairs, which address_of
  // decides, and the padding: month, day and clock get two digits, the year none.
  EXPECT_EQ(address,
            "date=-44-03-15&time=06:05:09&utc-offset=-3.5&lat=-33.8688&lon=151.2093&az=187.25&el=12.5&zoom=3&"
            "no-figures&labels&boxes&status&precise&constellation=CMa&box=Jupiter&keys=rsb5");
  // Read into a page of its own, so that every value checked below can only have come from the
  // address.
  web::PageView read;
  std::string error;
  ASSERT_TRUE(web::view_from_address(address, read, error)) << error;
  const shot::ShotRequest& back = read.sky;
  EXPECT_EQ(read.constellation, "CMa");
  EXPECT_EQ(read.box_planet, 4);
  EXPECT_EQ(read.keys, "rsb5");
  EXPECT_EQ(back.date->year, -44);
  EXPECT_EQ(back.time->second, 9);
  EXPECT_EQ(*back.longitude_deg, 151.2093);
  EXPECT_EQ(back.zoom_steps, 3);
  EXPECT_TRUE(*back.labels && *back.boxes && *back.status && back.precise && !back.grid);
  // Compared with false instead of negated: an optional that was never set would pass a negation
  // but is not equal to false.
  EXPECT_EQ(back.figures, false);
}

TEST(WebAddress, ValuesAHairInsideTheirRangeReadBackExactly) {
  web::PageView page;
  shot::ShotRequest& view = page.sky;
  // With fewer decimals this would be written as 24. number_text adds decimals until the text
  // reads back as the same double.
  view.utc_offset_h = 23.99999999999;
  view.longitude_deg = -359.9999999999;
  // The sum is not the double nearest to 0.3 but 0.30000000000000004, so "0.3" would read back as
  // another number.
  view.azimuth_deg = 0.1 + 0.2;
  view.latitude_deg = 48.2;
  view.elevation_deg = 80;
  const std::string address = web::address_of(page);
  // The ampersand shows that the number ends after one decimal.
  EXPECT_NE(address.find("lat=48.2&"), std::string::npos) << "short where it can be: " << address;
  EXPECT_NE(address.find("el=80"), std::string::npos) << "without an exponent: " << address;
  web::PageView read;
  std::string error;
  ASSERT_TRUE(web::view_from_address(address, read, error)) << address << ": " << error;
  const shot::ShotRequest& back = read.sky;
  EXPECT_EQ(*back.utc_offset_h, *view.utc_offset_h);
  EXPECT_EQ(*back.longitude_deg, *view.longitude_deg);
  EXPECT_EQ(*back.azimuth_deg, *view.azimuth_deg);
}

// Values next to a bound, and values that take every digit to come back:
// each is written so that it reads back as itself, inside its bound.
TEST(WebAddress, NumbersReadBackAsThemselvesInsideTheirBounds) {
  // Pointers to members let one loop set and read back a different field in each case. The value
  // 1e-300 needs 300 decimals, which number_text's limit of 340 and its 400-byte buffer still
  // hold.
  const struct {
    std::optional<double> shot::ShotRequest::*field;
    double value;
  } cases[] = {
      {&shot::ShotRequest::longitude_deg, 359.99999999999},
      {&shot::ShotRequest::longitude_deg, -359.99999999999997},
      {&shot::ShotRequest::azimuth_deg, -359.999999999},
      {&shot::ShotRequest::azimuth_deg, 0.1 + 0.2},
      {&shot::ShotRequest::elevation_deg, 89.99999999999999},
      {&shot::ShotRequest::latitude_deg, -89.999999999999},
      {&shot::ShotRequest::utc_offset_h, 23.999999999999},
      {&shot::ShotRequest::utc_offset_h, 1e-300},
      {&shot::ShotRequest::elevation_deg, 48.123456789012345},
  };
  for (const auto& c : cases) {
    web::PageView view;
    // Only this field is set, so the address holds a single pair.
    view.sky.*c.field = c.value;
    const std::string address = web::address_of(view);
    SCOPED_TRACE(address);
    web::PageView back;
    std::string error;
    ASSERT_TRUE(web::view_from_address(address, back, error)) << error;
    // The inner .* picks the field, the outer star reads the optional. Equality is exact, with no
    // tolerance.
    EXPECT_EQ(*(back.sky.*c.field), c.value);
  }
}

// The count is log(field / default) / log(0.8), rounded: each zoom-in leaves 0.8 of the field, and
// zooming out counts negative. So 0.8 * 0.8 gives 2, and 1.25, which is 1 / 0.8, gives -1.
TEST(WebAddress, ZoomStepsCountTheZoomKeysToTheNearest) {
  EXPECT_EQ(web::zoom_steps_between(60, 60), 0);
  EXPECT_EQ(web::zoom_steps_between(60 * 0.8 * 0.8, 60), 2);
  EXPECT_EQ(web::zoom_steps_between(60 * 1.25, 60), -1);
  // log(0.2) / log(0.8) is about 7.2, which rounds to 7.
  EXPECT_EQ(web::zoom_steps_between(0.2 * 60, 60), 7) << "the maximum magnification, between steps";
  // A field of zero has no finite logarithm; it is caught beforehand and counts as no steps.
  EXPECT_EQ(web::zoom_steps_between(0, 60), 0);
}

}  // namespace
