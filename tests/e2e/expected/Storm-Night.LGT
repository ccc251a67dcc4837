\\lighting set file

LightingSet "Storm"

 suncolor 255.500000 12.123456 7.000000

 sunspecular 255.999999 001.000000 7.000000

 ambientcolor 12.300000 255.000000 255.000000

 terrainambientcolor 64.250000 128.000000 128.000000

 suninclination 360.250000

 sunrotation 360.999999
