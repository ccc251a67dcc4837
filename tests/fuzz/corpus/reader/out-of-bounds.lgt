LightingSet "Bounds"
 suncolor 300.1 256.0 999.999999
 sunspecular 1000.1234567 0.0 -5.5
 suninclination 361.0
 sunrotation 4000.999999999
