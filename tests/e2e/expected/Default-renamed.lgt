\\lighting set file

LightingSet "Default.lgt 2"

 suncolor 128.000000 128.000000 128.000000

 sunspecular 128.000000 128.000000 128.000000

 ambientcolor 128.000000 128.000000 128.000000

 terrainambientcolor 128.000000 128.000000 128.000000

 suninclination 0.000000

 sunrotation 0.000000
