// The ruler's conversions against the units' definitions and the
// conversions printed on flight computers and rulers.
#include <gtest/gtest.h>

#include "navigation/exact_units.h"
#include "navigation/unit_conversion.h"

namespace orvanta::navigation {
namespace {

TEST(UnitConversion, ExactDefinitions) {
    EXPECT_DOUBLE_EQ(ConvertLength(1.0, TLengthUnit::NauticalMiles, TLengthUnit::Metres).Value(), 1852.0);
    EXPECT_DOUBLE_EQ(ConvertLength(1000.0, TLengthUnit::Feet, TLengthUnit::Metres).Value(), 304.8);
    EXPECT_DOUBLE_EQ(ConvertLength(1.0, TLengthUnit::StatuteMiles, TLengthUnit::Feet).Value(), 5280.0);
    EXPECT_DOUBLE_EQ(ConvertSpeed(100.0, TSpeedUnit::Knots, TSpeedUnit::KilometresPerHour).Value(), 185.2);
    EXPECT_DOUBLE_EQ(ConvertSpeed(36.0, TSpeedUnit::KilometresPerHour, TSpeedUnit::MetresPerSecond).Value(), 10.0);
    EXPECT_DOUBLE_EQ(ConvertVolume(1.0, TVolumeUnit::UsGallons, TVolumeUnit::Litres).Value(), 3.785411784);
    EXPECT_DOUBLE_EQ(ConvertVolume(1.0, TVolumeUnit::ImperialGallons, TVolumeUnit::Litres).Value(), 4.54609);
    EXPECT_NEAR(ConvertPressure(760.0, TPressureUnit::MillimetresOfMercury, TPressureUnit::Hectopascals).Value(),
                1013.25, 0.0005);
}

TEST(UnitConversion, FlightComputerScales) {
    // 100 kt is 115.1 mph; 29.92 inHg is 1013.2 hPa; −40 °C is −40 °F and
    // 100 °C 212 °F; 0 K is −273.15 °C.
    EXPECT_NEAR(ConvertSpeed(100.0, TSpeedUnit::Knots, TSpeedUnit::MilesPerHour).Value(), 115.08, 0.005);
    EXPECT_NEAR(ConvertPressure(29.92, TPressureUnit::InchesOfMercury, TPressureUnit::Hectopascals).Value(), 1013.2,
                0.05);
    EXPECT_NEAR(ConvertTemperature(-40.0, TTemperatureUnit::Celsius, TTemperatureUnit::Fahrenheit).Value(), -40.0,
                1e-12);
    EXPECT_NEAR(ConvertTemperature(100.0, TTemperatureUnit::Celsius, TTemperatureUnit::Fahrenheit).Value(), 212.0,
                1e-12);
    EXPECT_NEAR(ConvertTemperature(0.0, TTemperatureUnit::Kelvin, TTemperatureUnit::Celsius).Value(), -273.15, 1e-12);
    // Avgas at 0.72 kg/l weighs 6 lb (2.72 kg) a US gallon; 1000 kg of
    // kerosene at 0.8 kg/l is 1250 l.
    EXPECT_NEAR(FuelMass_kg(1.0, TVolumeUnit::UsGallons, 0.72).Value(), 2.72, 0.01);
    EXPECT_NEAR(FuelVolume(1000.0, TVolumeUnit::Litres, 0.8).Value(), 1250.0, 1e-9);
}

TEST(UnitConversion, NamesOfTheUnits) {
    EXPECT_EQ(SpeedUnitNamed("kt"), TSpeedUnit::Knots);
    EXPECT_EQ(LengthUnitNamed("nm"), TLengthUnit::NauticalMiles);
    EXPECT_EQ(VolumeUnitNamed("impgal"), TVolumeUnit::ImperialGallons);
    EXPECT_EQ(PressureUnitNamed("mmhg"), TPressureUnit::MillimetresOfMercury);
    EXPECT_EQ(TemperatureUnitNamed("f"), TTemperatureUnit::Fahrenheit);
    EXPECT_FALSE(SpeedUnitNamed("knots"));
    EXPECT_EQ(NamesOf(TSpeedUnit::KilometresPerHour).russian, "км/ч");
    EXPECT_EQ(NamesOf(TLengthUnit::NauticalMiles).russian, "нм");
}

TEST(UnitConversion, ValuesOutOfRangeAreRefused) {
    const auto cold = ConvertTemperature(-300.0, TTemperatureUnit::Celsius, TTemperatureUnit::Kelvin);
    ASSERT_FALSE(cold.Ok());
    EXPECT_EQ(cold.Failure().russian, "Недопустимое значение температуры (-273.15..9726.85 °C) !");
    const auto negative = ConvertLength(-1.0, TLengthUnit::Feet, TLengthUnit::Metres);
    ASSERT_FALSE(negative.Ok());
    EXPECT_EQ(negative.Failure().russian, "Недопустимое значение расстояния (0..1000000000 фт) !");
    EXPECT_EQ(negative.Failure().english, "length out of range (0..1000000000 ft)");
    EXPECT_FALSE(ConvertPressure(0.0, TPressureUnit::Hectopascals, TPressureUnit::InchesOfMercury).Ok());
    EXPECT_FALSE(FuelMass_kg(100.0, TVolumeUnit::Litres, 2.0).Ok());
}

}  // namespace
}  // namespace orvanta::navigation
